-- Yes/no columns hold one letter, 'E' or 'H', as on the server: the virtual-POS and overdue
-- switches of tb_ayarlar and the customer's cash flag, until now stored as 1/0.
-- A column's type and default cannot be altered in place, so each gets a letter column that
-- takes its name. Values convert as the terminal reads a flag (KV_BAYRAK): a non-zero number,
-- 'E', 'True' or '1' is 'E', anything else 'H' (the old columns allow no NULL; one would stay
-- NULL).
-- The view that names PESINCARI goes first (a named column cannot be dropped); the views are
-- made again after the scripts.
DROP VIEW IF EXISTS VW_CARI;

ALTER TABLE tb_ayarlar ADD COLUMN kv_SANALPOS_ISACTIVE TEXT NOT NULL DEFAULT 'H';
ALTER TABLE tb_ayarlar ADD COLUMN kv_VADE_UYARI TEXT NOT NULL DEFAULT 'H';
ALTER TABLE tb_ayarlar ADD COLUMN kv_SANALPOS_EXTERNAL TEXT NOT NULL DEFAULT 'H';
ALTER TABLE tb_ayarlar ADD COLUMN kv_SANALPOSYENI TEXT NOT NULL DEFAULT 'H';
ALTER TABLE tb_carisabit ADD COLUMN kv_PESINCARI TEXT NOT NULL DEFAULT 'H';

UPDATE tb_ayarlar SET
    kv_SANALPOS_ISACTIVE = KV_BAYRAK(SANALPOS_ISACTIVE),
    kv_VADE_UYARI = KV_BAYRAK(VADE_UYARI),
    kv_SANALPOS_EXTERNAL = KV_BAYRAK(SANALPOS_EXTERNAL),
    kv_SANALPOSYENI = KV_BAYRAK(SANALPOSYENI);
UPDATE tb_carisabit SET kv_PESINCARI = KV_BAYRAK(PESINCARI);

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
