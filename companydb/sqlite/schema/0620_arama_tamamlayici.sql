-- The products that belong to a complementary group, by the product's row: the search shows
-- a mark for them on every row it returns, and a look-up by row number costs a fraction of one
-- by product code. Kept by triggers on both tables, as the name index is.
CREATE TABLE kv_stok_tamamlayici (id INTEGER PRIMARY KEY);

CREATE TRIGGER kv_tamamlayici_uye_ara_ekle AFTER INSERT ON tb_tamamlayici_urundetay BEGIN
    INSERT OR IGNORE INTO kv_stok_tamamlayici (id) SELECT rowid FROM tb_stoksabit WHERE stok_kodu = new.stok_kodu;
END;

CREATE TRIGGER kv_tamamlayici_uye_ara_sil AFTER DELETE ON tb_tamamlayici_urundetay BEGIN
    DELETE FROM kv_stok_tamamlayici
    WHERE id IN (SELECT rowid FROM tb_stoksabit WHERE stok_kodu = old.stok_kodu)
      AND NOT EXISTS (SELECT 1 FROM tb_tamamlayici_urundetay WHERE stok_kodu = old.stok_kodu);
END;

CREATE TRIGGER kv_tamamlayici_uye_ara_degis AFTER UPDATE OF stok_kodu ON tb_tamamlayici_urundetay BEGIN
    DELETE FROM kv_stok_tamamlayici
    WHERE id IN (SELECT rowid FROM tb_stoksabit WHERE stok_kodu = old.stok_kodu)
      AND NOT EXISTS (SELECT 1 FROM tb_tamamlayici_urundetay WHERE stok_kodu = old.stok_kodu);
    INSERT OR IGNORE INTO kv_stok_tamamlayici (id) SELECT rowid FROM tb_stoksabit WHERE stok_kodu = new.stok_kodu;
END;

CREATE TRIGGER kv_stoksabit_tamamlayici_ekle AFTER INSERT ON tb_stoksabit
WHEN EXISTS (SELECT 1 FROM tb_tamamlayici_urundetay WHERE stok_kodu = new.stok_kodu) BEGIN
    INSERT OR IGNORE INTO kv_stok_tamamlayici (id) VALUES (new.rowid);
END;

CREATE TRIGGER kv_stoksabit_tamamlayici_sil AFTER DELETE ON tb_stoksabit BEGIN
    DELETE FROM kv_stok_tamamlayici WHERE id = old.rowid;
END;

CREATE TRIGGER kv_stoksabit_tamamlayici_degis AFTER UPDATE OF stok_kodu ON tb_stoksabit BEGIN
    DELETE FROM kv_stok_tamamlayici WHERE id = old.rowid;
    INSERT OR IGNORE INTO kv_stok_tamamlayici (id)
    SELECT new.rowid WHERE EXISTS (SELECT 1 FROM tb_tamamlayici_urundetay WHERE stok_kodu = new.stok_kodu);
END;

INSERT OR IGNORE INTO kv_stok_tamamlayici (id)
SELECT s.rowid FROM tb_stoksabit s WHERE s.stok_kodu IN (SELECT stok_kodu FROM tb_tamamlayici_urundetay);
