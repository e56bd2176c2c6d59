-- Products and stock. parca_no / uretici_kodu_ara hold the codes normalised like KV_PARCANO
-- (folded, without blanks, '-', '.', '/') and stok_adi_ara the name folded like TR_FOLD, for
-- exact look-ups that need no function call per row.
CREATE TABLE tb_stoksabit (
    stok_kodu         TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    stok_adi          TEXT NOT NULL DEFAULT '',
    stok_adi_ara      TEXT NOT NULL DEFAULT '',
    parca_no          TEXT NOT NULL DEFAULT '',
    uretici_kodu      TEXT NOT NULL DEFAULT '',
    uretici_kodu_ara  TEXT NOT NULL DEFAULT '',
    marka             TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    arac_marka        TEXT NOT NULL DEFAULT '',
    grup_kodu         TEXT NOT NULL DEFAULT '',
    kod_1             TEXT NOT NULL DEFAULT '',
    kod_2             TEXT NOT NULL DEFAULT '',
    olcu_br1          TEXT NOT NULL DEFAULT 'ADET',
    olcu_br2          TEXT NOT NULL DEFAULT 'KOLİ',
    br1_payda         REAL NOT NULL DEFAULT 1,     -- minimum order quantity
    br2_payda         REAL NOT NULL DEFAULT 1,     -- pieces per package
    liste_fiat        REAL NOT NULL DEFAULT 0,
    spot_fiat         REAL NOT NULL DEFAULT 0,
    alis_fiat1        REAL NOT NULL DEFAULT 0,     -- purchase price
    doviz_fiat        REAL NOT NULL DEFAULT 0,
    doviz_tipi        TEXT NOT NULL DEFAULT '',
    kdv_orani         REAL NOT NULL DEFAULT 20,
    stok_durum        TEXT NOT NULL DEFAULT '1VAR',  -- 1VAR 2KRT 3YOL 4SU 5YOK
    stok_bakiye       REAL NOT NULL DEFAULT 0,
    kampanya          TEXT NOT NULL DEFAULT 'H',
    kmp_orani         REAL NOT NULL DEFAULT 0,
    kmp_aciklama      TEXT NOT NULL DEFAULT '',
    yeni_urun         TEXT NOT NULL DEFAULT 'H',
    gunluk_kampanya   TEXT NOT NULL DEFAULT 'H',
    liste_disi        TEXT NOT NULL DEFAULT '',    -- 'LD' for off-list products
    iskonto_kisit     INTEGER NOT NULL DEFAULT 0,  -- highest pocket discount percent
    muadil_grup       INTEGER,     -- equivalents group (tb_muadil_urun)
    resim_adi         TEXT,
    img               INTEGER NOT NULL DEFAULT 0,
    satis_bitir       TEXT NOT NULL DEFAULT 'H',
    kayit_tarihi      TEXT NOT NULL DEFAULT (datetime('now', 'localtime')),
    fiyat_degisim_tarihi TEXT,
    son_giris_tarihi  TEXT
);
CREATE INDEX ix_stoksabit_uretici ON tb_stoksabit (uretici_kodu_ara);
CREATE INDEX ix_stoksabit_marka ON tb_stoksabit (marka, stok_kodu);
CREATE INDEX ix_stoksabit_muadil ON tb_stoksabit (muadil_grup) WHERE muadil_grup IS NOT NULL;
CREATE INDEX ix_stoksabit_kampanya ON tb_stoksabit (kampanya) WHERE kampanya = 'E';
CREATE INDEX ix_stoksabit_yeni ON tb_stoksabit (yeni_urun) WHERE yeni_urun = 'E';
CREATE INDEX ix_stoksabit_gunluk ON tb_stoksabit (gunluk_kampanya) WHERE gunluk_kampanya = 'E';

-- Product pictures shared by name; STOK_IMG is the picture shown in the catalogue view.
CREATE TABLE tb_resim (
    resim_adi TEXT NOT NULL PRIMARY KEY,
    STOK_IMG  BLOB
);

-- Vehicle brands and models, and which products fit which model.
CREATE TABLE TB_ARACLISTE (
    ID    INTEGER PRIMARY KEY,
    MARKA TEXT NOT NULL COLLATE NOCASE,
    MODEL TEXT NOT NULL COLLATE NOCASE,
    UNIQUE (MARKA, MODEL)
);
CREATE TABLE tb_stokarac (
    arac_id   INTEGER NOT NULL REFERENCES TB_ARACLISTE (ID),
    stok_kodu TEXT NOT NULL COLLATE NOCASE,
    PRIMARY KEY (arac_id, stok_kodu)
) WITHOUT ROWID;
CREATE INDEX ix_stokarac_stok ON tb_stokarac (stok_kodu);

-- Equivalents (muadil) and complementary (tamamlayici) groups.
CREATE TABLE tb_muadil_urun (
    muadil_id INTEGER PRIMARY KEY,
    aciklama  TEXT NOT NULL DEFAULT ''
);
CREATE TABLE tb_muadil_urundetay (
    inckeyno  INTEGER PRIMARY KEY,
    muadil_id INTEGER NOT NULL,
    stok_kodu TEXT NOT NULL COLLATE NOCASE,
    UNIQUE (muadil_id, stok_kodu)
);
CREATE INDEX ix_muadil_stok ON tb_muadil_urundetay (stok_kodu);
CREATE TABLE tb_tamamlayici_urun (
    tamamlayici_id INTEGER PRIMARY KEY,
    aciklama       TEXT NOT NULL DEFAULT ''
);
CREATE TABLE tb_tamamlayici_urundetay (
    inckeyno       INTEGER PRIMARY KEY,
    tamamlayici_id INTEGER NOT NULL,
    stok_kodu      TEXT NOT NULL COLLATE NOCASE,
    UNIQUE (tamamlayici_id, stok_kodu)
);
CREATE INDEX ix_tamamlayici_stok ON tb_tamamlayici_urundetay (stok_kodu);
