-- The name index gets a second column, arac: the folded vehicle brands a product fits (its own
-- vehicle brand and the brands of every vehicle linked to it in tb_stokarac). A name search
-- with a vehicle brand then finds its candidates in one index look-up instead of checking the
-- vehicle links of every product whose name matches.
-- kv_stokad_arac keeps what the arac column was given for each product: a contentless index
-- deletes a row only with the values it was given.
DROP TRIGGER kv_stoksabit_ara_ekle;
DROP TRIGGER kv_stoksabit_ara_sil;
DROP TRIGGER kv_stoksabit_ara_degis;
DROP TABLE kv_stokad;
CREATE VIRTUAL TABLE kv_stokad USING fts5(metin, arac, content = '', tokenize = 'unicode61');
CREATE TABLE kv_stokad_arac (id INTEGER PRIMARY KEY, arac TEXT NOT NULL);

-- The brands of a product, in one fixed form: '|A|B|' sorted, or '' (repeated below for
-- new.*, old.* and s.*: a trigger cannot call a function of its own).
CREATE TRIGGER kv_stoksabit_ara_ekle AFTER INSERT ON tb_stoksabit BEGIN
    INSERT INTO kv_stokad_arac (id, arac)
    VALUES (new.rowid, ifnull((SELECT '|' || group_concat(m, '|') || '|' FROM (
                SELECT TR_FOLD(new.arac_marka) AS m WHERE new.arac_marka <> ''
                UNION SELECT TR_FOLD(a.MARKA) FROM tb_stokarac sa JOIN TB_ARACLISTE a ON a.ID = sa.arac_id
                      WHERE sa.stok_kodu = new.stok_kodu
                ORDER BY 1)), ''));
    INSERT INTO kv_stokad (rowid, metin, arac)
    VALUES (new.rowid, TR_FOLD(new.stok_adi || ' ' || new.stok_kodu || ' ' || new.uretici_kodu || ' ' ||
                               new.marka || ' ' || new.arac_marka),
            (SELECT arac FROM kv_stokad_arac WHERE id = new.rowid));
    INSERT INTO kv_stokkod (rowid, kod)
    VALUES (new.rowid, KV_PARCANO(new.stok_kodu) || ' ' || KV_PARCANO(new.uretici_kodu));
END;

CREATE TRIGGER kv_stoksabit_ara_sil AFTER DELETE ON tb_stoksabit BEGIN
    INSERT INTO kv_stokad (kv_stokad, rowid, metin, arac)
    VALUES ('delete', old.rowid, TR_FOLD(old.stok_adi || ' ' || old.stok_kodu || ' ' || old.uretici_kodu || ' ' ||
                                         old.marka || ' ' || old.arac_marka),
            (SELECT arac FROM kv_stokad_arac WHERE id = old.rowid));
    DELETE FROM kv_stokad_arac WHERE id = old.rowid;
    INSERT INTO kv_stokkod (kv_stokkod, rowid, kod)
    VALUES ('delete', old.rowid, KV_PARCANO(old.stok_kodu) || ' ' || KV_PARCANO(old.uretici_kodu));
END;

CREATE TRIGGER kv_stoksabit_ara_degis
AFTER UPDATE OF stok_adi, stok_kodu, uretici_kodu, marka, arac_marka ON tb_stoksabit BEGIN
    INSERT INTO kv_stokad (kv_stokad, rowid, metin, arac)
    VALUES ('delete', old.rowid, TR_FOLD(old.stok_adi || ' ' || old.stok_kodu || ' ' || old.uretici_kodu || ' ' ||
                                         old.marka || ' ' || old.arac_marka),
            (SELECT arac FROM kv_stokad_arac WHERE id = old.rowid));
    INSERT INTO kv_stokkod (kv_stokkod, rowid, kod)
    VALUES ('delete', old.rowid, KV_PARCANO(old.stok_kodu) || ' ' || KV_PARCANO(old.uretici_kodu));
    UPDATE kv_stokad_arac
    SET arac = ifnull((SELECT '|' || group_concat(m, '|') || '|' FROM (
                SELECT TR_FOLD(new.arac_marka) AS m WHERE new.arac_marka <> ''
                UNION SELECT TR_FOLD(a.MARKA) FROM tb_stokarac sa JOIN TB_ARACLISTE a ON a.ID = sa.arac_id
                      WHERE sa.stok_kodu = new.stok_kodu
                ORDER BY 1)), '')
    WHERE id = new.rowid;
    INSERT INTO kv_stokad (rowid, metin, arac)
    VALUES (new.rowid, TR_FOLD(new.stok_adi || ' ' || new.stok_kodu || ' ' || new.uretici_kodu || ' ' ||
                               new.marka || ' ' || new.arac_marka),
            (SELECT arac FROM kv_stokad_arac WHERE id = new.rowid));
    INSERT INTO kv_stokkod (rowid, kod)
    VALUES (new.rowid, KV_PARCANO(new.stok_kodu) || ' ' || KV_PARCANO(new.uretici_kodu));
END;

-- A vehicle link added, removed or changed: the products concerned are indexed again when
-- their brands changed (a link to another model of a brand already there changes nothing).
CREATE VIEW kv_stokad_arac_yeni AS
SELECT s.rowid AS id, s.stok_kodu,
       TR_FOLD(s.stok_adi || ' ' || s.stok_kodu || ' ' || s.uretici_kodu || ' ' || s.marka || ' ' || s.arac_marka) AS metin,
       k.arac AS eski,
       ifnull((SELECT '|' || group_concat(m, '|') || '|' FROM (
                SELECT TR_FOLD(s.arac_marka) AS m WHERE s.arac_marka <> ''
                UNION SELECT TR_FOLD(a.MARKA) FROM tb_stokarac sa JOIN TB_ARACLISTE a ON a.ID = sa.arac_id
                      WHERE sa.stok_kodu = s.stok_kodu
                ORDER BY 1)), '') AS yeni
FROM tb_stoksabit s JOIN kv_stokad_arac k ON k.id = s.rowid;

CREATE TRIGGER kv_stokarac_ara_ekle AFTER INSERT ON tb_stokarac
WHEN NOT EXISTS (SELECT 1 FROM tb_stoksabit s JOIN kv_stokad_arac k ON k.id = s.rowid
                 JOIN TB_ARACLISTE a ON a.ID = new.arac_id
                 WHERE s.stok_kodu = new.stok_kodu AND instr(k.arac, '|' || TR_FOLD(a.MARKA) || '|') > 0)
BEGIN
    INSERT INTO kv_stokad (kv_stokad, rowid, metin, arac)
    SELECT 'delete', id, metin, eski FROM kv_stokad_arac_yeni WHERE stok_kodu = new.stok_kodu AND eski <> yeni;
    INSERT INTO kv_stokad (rowid, metin, arac)
    SELECT id, metin, yeni FROM kv_stokad_arac_yeni WHERE stok_kodu = new.stok_kodu AND eski <> yeni;
    UPDATE kv_stokad_arac SET arac = (SELECT yeni FROM kv_stokad_arac_yeni y WHERE y.id = kv_stokad_arac.id)
    WHERE id IN (SELECT id FROM kv_stokad_arac_yeni WHERE stok_kodu = new.stok_kodu AND eski <> yeni);
END;

CREATE TRIGGER kv_stokarac_ara_sil AFTER DELETE ON tb_stokarac BEGIN
    INSERT INTO kv_stokad (kv_stokad, rowid, metin, arac)
    SELECT 'delete', id, metin, eski FROM kv_stokad_arac_yeni WHERE stok_kodu = old.stok_kodu AND eski <> yeni;
    INSERT INTO kv_stokad (rowid, metin, arac)
    SELECT id, metin, yeni FROM kv_stokad_arac_yeni WHERE stok_kodu = old.stok_kodu AND eski <> yeni;
    UPDATE kv_stokad_arac SET arac = (SELECT yeni FROM kv_stokad_arac_yeni y WHERE y.id = kv_stokad_arac.id)
    WHERE id IN (SELECT id FROM kv_stokad_arac_yeni WHERE stok_kodu = old.stok_kodu AND eski <> yeni);
END;

CREATE TRIGGER kv_stokarac_ara_degis AFTER UPDATE ON tb_stokarac BEGIN
    INSERT INTO kv_stokad (kv_stokad, rowid, metin, arac)
    SELECT 'delete', id, metin, eski FROM kv_stokad_arac_yeni
    WHERE stok_kodu IN (old.stok_kodu, new.stok_kodu) AND eski <> yeni;
    INSERT INTO kv_stokad (rowid, metin, arac)
    SELECT id, metin, yeni FROM kv_stokad_arac_yeni WHERE stok_kodu IN (old.stok_kodu, new.stok_kodu) AND eski <> yeni;
    UPDATE kv_stokad_arac SET arac = (SELECT yeni FROM kv_stokad_arac_yeni y WHERE y.id = kv_stokad_arac.id)
    WHERE id IN (SELECT id FROM kv_stokad_arac_yeni WHERE stok_kodu IN (old.stok_kodu, new.stok_kodu) AND eski <> yeni);
END;

-- Rows that existed before this script (an upgraded file).
INSERT INTO kv_stokad_arac (id, arac) SELECT s.rowid, '' FROM tb_stoksabit s;
UPDATE kv_stokad_arac SET arac = (SELECT yeni FROM kv_stokad_arac_yeni y WHERE y.id = kv_stokad_arac.id);
INSERT INTO kv_stokad (rowid, metin, arac) SELECT id, metin, eski FROM kv_stokad_arac_yeni;

-- The search's per-row look-ups read only these indexes, not the rows behind them: whether an
-- equivalent is in stock, and the years of the customer's purchases of a product.
CREATE INDEX ix_stoksabit_muadil_bakiye ON tb_stoksabit (muadil_grup, stok_bakiye) WHERE muadil_grup IS NOT NULL;
DROP INDEX ix_stoksabit_muadil;
CREATE INDEX ix_sipatra_cari_stok_tarih ON TBLSIPATRA (STHAR_CARIKOD, STOK_KODU, STHAR_TARIH);
