-- Catalogue search indexes. Two full-text tables keyed by the product's rowid, kept by triggers:
--   kv_stokad  words of the folded name, codes, supplier and vehicle brand: word-prefix search
--              ("FREN BAL" finds "FREN BALATASI"; every word must match);
--   kv_stokkod part numbers without blanks, dashes, dots and slashes: substring search with
--              trigrams ("W 75/3", "w75-3" and "753" all reach "W 75/3").
-- Both are contentless: they hold the index only, the product row stays the one source.
CREATE VIRTUAL TABLE kv_stokad USING fts5(metin, content = '', tokenize = 'unicode61');
CREATE VIRTUAL TABLE kv_stokkod USING fts5(kod, content = '', tokenize = 'trigram');

CREATE TRIGGER kv_stoksabit_ara_ekle AFTER INSERT ON tb_stoksabit BEGIN
    INSERT INTO kv_stokad (rowid, metin)
    VALUES (new.rowid, TR_FOLD(new.stok_adi || ' ' || new.stok_kodu || ' ' || new.uretici_kodu || ' ' ||
                               new.marka || ' ' || new.arac_marka));
    INSERT INTO kv_stokkod (rowid, kod)
    VALUES (new.rowid, KV_PARCANO(new.stok_kodu) || ' ' || KV_PARCANO(new.uretici_kodu));
END;

CREATE TRIGGER kv_stoksabit_ara_sil AFTER DELETE ON tb_stoksabit BEGIN
    INSERT INTO kv_stokad (kv_stokad, rowid, metin)
    VALUES ('delete', old.rowid, TR_FOLD(old.stok_adi || ' ' || old.stok_kodu || ' ' || old.uretici_kodu || ' ' ||
                                         old.marka || ' ' || old.arac_marka));
    INSERT INTO kv_stokkod (kv_stokkod, rowid, kod)
    VALUES ('delete', old.rowid, KV_PARCANO(old.stok_kodu) || ' ' || KV_PARCANO(old.uretici_kodu));
END;

CREATE TRIGGER kv_stoksabit_ara_degis
AFTER UPDATE OF stok_adi, stok_kodu, uretici_kodu, marka, arac_marka ON tb_stoksabit BEGIN
    INSERT INTO kv_stokad (kv_stokad, rowid, metin)
    VALUES ('delete', old.rowid, TR_FOLD(old.stok_adi || ' ' || old.stok_kodu || ' ' || old.uretici_kodu || ' ' ||
                                         old.marka || ' ' || old.arac_marka));
    INSERT INTO kv_stokkod (kv_stokkod, rowid, kod)
    VALUES ('delete', old.rowid, KV_PARCANO(old.stok_kodu) || ' ' || KV_PARCANO(old.uretici_kodu));
    INSERT INTO kv_stokad (rowid, metin)
    VALUES (new.rowid, TR_FOLD(new.stok_adi || ' ' || new.stok_kodu || ' ' || new.uretici_kodu || ' ' ||
                               new.marka || ' ' || new.arac_marka));
    INSERT INTO kv_stokkod (rowid, kod)
    VALUES (new.rowid, KV_PARCANO(new.stok_kodu) || ' ' || KV_PARCANO(new.uretici_kodu));
END;

-- Rows that existed before this script (an upgraded file).
INSERT INTO kv_stokad (rowid, metin)
SELECT rowid, TR_FOLD(stok_adi || ' ' || stok_kodu || ' ' || uretici_kodu || ' ' || marka || ' ' || arac_marka)
FROM tb_stoksabit;
INSERT INTO kv_stokkod (rowid, kod)
SELECT rowid, KV_PARCANO(stok_kodu) || ' ' || KV_PARCANO(uretici_kodu) FROM tb_stoksabit;

-- Filters that may drive a search alone.
CREATE INDEX ix_stoksabit_durum ON tb_stoksabit (stok_durum);
CREATE INDEX ix_stoksabit_satisbitir ON tb_stoksabit (satis_bitir) WHERE satis_bitir = 'E';
CREATE INDEX ix_stoksabit_aracmarka ON tb_stoksabit (arac_marka);
