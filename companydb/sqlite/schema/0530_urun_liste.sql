-- Watch list: products a customer waits for. onay marks a row the user approved for the basket
-- within one arrivals check.
CREATE TABLE tb_stoktakiplistesi (
    INCKEYNO     INTEGER PRIMARY KEY,
    CARI_KODU    TEXT NOT NULL COLLATE NOCASE,
    STOK_KODU    TEXT NOT NULL COLLATE NOCASE,
    MIKTAR       REAL NOT NULL DEFAULT 0,
    onay         INTEGER NOT NULL DEFAULT 0,
    KAYIT_ZAMANI TEXT NOT NULL DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX ix_stoktakip_cari ON tb_stoktakiplistesi (CARI_KODU, STOK_KODU);

-- Search-word corrections: the correct word and the wrong spellings users type for it.
CREATE TABLE tb_robot (
    inckeyno INTEGER PRIMARY KEY,
    d_kelime TEXT NOT NULL DEFAULT '',
    y_kelime TEXT NOT NULL DEFAULT ''
);

-- Catalogue web addresses of the "Kataloglar" page.
CREATE TABLE tb_katalog (
    inckeyno     INTEGER PRIMARY KEY,
    katalogisim  TEXT NOT NULL DEFAULT '',
    katalogadres TEXT NOT NULL DEFAULT '',
    sira         INTEGER NOT NULL DEFAULT 0
);

-- Stock levels and the second purchase price of the critical-stock report; what is on order
-- from suppliers.
ALTER TABLE tb_stoksabit ADD COLUMN kod_3 TEXT NOT NULL DEFAULT '';
ALTER TABLE tb_stoksabit ADD COLUMN asgari_stok REAL NOT NULL DEFAULT 0;
ALTER TABLE tb_stoksabit ADD COLUMN azami_stok REAL NOT NULL DEFAULT 0;
ALTER TABLE tb_stoksabit ADD COLUMN alis_fiat2 REAL NOT NULL DEFAULT 0;
ALTER TABLE tb_stoksabit ADD COLUMN satici_siparis REAL NOT NULL DEFAULT 0;
CREATE INDEX ix_stoksabit_giris ON tb_stoksabit (son_giris_tarihi);
CREATE INDEX ix_stoksabit_fiyatdegisim ON tb_stoksabit (fiyat_degisim_tarihi);

-- The product lists read ERP lines by product.
CREATE INDEX ix_fatutra_stok ON TBLFATUTRA (STOK_KODU);
CREATE INDEX ix_sipatra_stok ON TBLSIPATRA (STOK_KODU, STHAR_TARIH);
