-- Yes/no columns hold one letter, 'E' or 'H', as on the server: the virtual-POS and overdue
-- switches of tb_ayarlar and the customer's cash flag, until now stored as 1/0.
-- A column's type and default cannot be altered in place, so each gets a letter column that
-- takes its name. Values convert as the terminal reads a flag: a non-zero number, 'E', 'True'
-- or '1' is 'E', anything else 'H' (the old columns allow no NULL; one would stay NULL).
-- The view that names PESINCARI goes first (a named column cannot be dropped); the views are
-- made again after the scripts.
DROP VIEW IF EXISTS VW_CARI;

ALTER TABLE tb_ayarlar ADD COLUMN kv_SANALPOS_ISACTIVE TEXT NOT NULL DEFAULT 'H';
ALTER TABLE tb_ayarlar ADD COLUMN kv_VADE_UYARI TEXT NOT NULL DEFAULT 'H';
ALTER TABLE tb_ayarlar ADD COLUMN kv_SANALPOS_EXTERNAL TEXT NOT NULL DEFAULT 'H';
ALTER TABLE tb_ayarlar ADD COLUMN kv_SANALPOSYENI TEXT NOT NULL DEFAULT 'H';
ALTER TABLE tb_carisabit ADD COLUMN kv_PESINCARI TEXT NOT NULL DEFAULT 'H';

UPDATE tb_ayarlar SET
    kv_SANALPOS_ISACTIVE = CASE WHEN SANALPOS_ISACTIVE IS NULL THEN NULL
                                WHEN typeof(SANALPOS_ISACTIVE) IN ('integer', 'real')
                                    THEN CASE WHEN SANALPOS_ISACTIVE <> 0 THEN 'E' ELSE 'H' END
                                WHEN upper(trim(SANALPOS_ISACTIVE)) IN ('E', 'TRUE', '1', '-1') THEN 'E'
                                ELSE 'H' END,
    kv_VADE_UYARI = CASE WHEN VADE_UYARI IS NULL THEN NULL
                         WHEN typeof(VADE_UYARI) IN ('integer', 'real')
                             THEN CASE WHEN VADE_UYARI <> 0 THEN 'E' ELSE 'H' END
                         WHEN upper(trim(VADE_UYARI)) IN ('E', 'TRUE', '1', '-1') THEN 'E'
                         ELSE 'H' END,
    kv_SANALPOS_EXTERNAL = CASE WHEN SANALPOS_EXTERNAL IS NULL THEN NULL
                                WHEN typeof(SANALPOS_EXTERNAL) IN ('integer', 'real')
                                    THEN CASE WHEN SANALPOS_EXTERNAL <> 0 THEN 'E' ELSE 'H' END
                                WHEN upper(trim(SANALPOS_EXTERNAL)) IN ('E', 'TRUE', '1', '-1') THEN 'E'
                                ELSE 'H' END,
    kv_SANALPOSYENI = CASE WHEN SANALPOSYENI IS NULL THEN NULL
                           WHEN typeof(SANALPOSYENI) IN ('integer', 'real')
                               THEN CASE WHEN SANALPOSYENI <> 0 THEN 'E' ELSE 'H' END
                           WHEN upper(trim(SANALPOSYENI)) IN ('E', 'TRUE', '1', '-1') THEN 'E'
                           ELSE 'H' END;

UPDATE tb_carisabit SET
    kv_PESINCARI = CASE WHEN PESINCARI IS NULL THEN NULL
                        WHEN typeof(PESINCARI) IN ('integer', 'real')
                            THEN CASE WHEN PESINCARI <> 0 THEN 'E' ELSE 'H' END
                        WHEN upper(trim(PESINCARI)) IN ('E', 'TRUE', '1', '-1') THEN 'E'
                        ELSE 'H' END;

ALTER TABLE tb_ayarlar DROP COLUMN SANALPOS_ISACTIVE;
ALTER TABLE tb_ayarlar DROP COLUMN VADE_UYARI;
ALTER TABLE tb_ayarlar DROP COLUMN SANALPOS_EXTERNAL;
ALTER TABLE tb_ayarlar DROP COLUMN SANALPOSYENI;
ALTER TABLE tb_carisabit DROP COLUMN PESINCARI;

ALTER TABLE tb_ayarlar RENAME COLUMN kv_SANALPOS_ISACTIVE TO SANALPOS_ISACTIVE;
ALTER TABLE tb_ayarlar RENAME COLUMN kv_VADE_UYARI TO VADE_UYARI;
ALTER TABLE tb_ayarlar RENAME COLUMN kv_SANALPOS_EXTERNAL TO SANALPOS_EXTERNAL;
ALTER TABLE tb_ayarlar RENAME COLUMN kv_SANALPOSYENI TO SANALPOSYENI;
ALTER TABLE tb_carisabit RENAME COLUMN kv_PESINCARI TO PESINCARI;
