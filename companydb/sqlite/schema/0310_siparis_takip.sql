-- Order follow-up: the desk's offer decisions and the customers' balance requests.

-- Offers are decided by the desk: durumu A waiting, K accepted, R rejected, with the answer.
-- key_no is the offer's key under the name the desk's statements use.
ALTER TABLE tb_teklif ADD COLUMN durumu TEXT NOT NULL DEFAULT 'A';
ALTER TABLE tb_teklif ADD COLUMN cevap TEXT NOT NULL DEFAULT '';
ALTER TABLE tb_teklif ADD COLUMN key_no INTEGER GENERATED ALWAYS AS (inckeyno) VIRTUAL;
CREATE INDEX ix_teklif_durumu ON tb_teklif (durumu, cari_kodu);

-- A customer's request about an open ERP order line: ship the rest (SEVK) or cancel it (IPTAL).
-- durum A while open; the ERP side closes it (K) with who and when.
CREATE TABLE tb_siparisbakiyeislem (
    inc_key_no        INTEGER PRIMARY KEY,
    cari_kod          TEXT NOT NULL COLLATE NOCASE,
    islem_tarih       TEXT NOT NULL,
    stok_kodu         TEXT NOT NULL COLLATE NOCASE,
    siparis_no        TEXT NOT NULL,
    kalan_miktar      REAL NOT NULL DEFAULT 0,
    islem             TEXT NOT NULL CHECK (islem IN ('SEVK', 'IPTAL')),
    durum             TEXT NOT NULL DEFAULT 'A',
    kapatan_kullanici TEXT,
    kapatma_tarihi    TEXT
);
CREATE INDEX ix_siparisbakiyeislem_cari ON tb_siparisbakiyeislem (cari_kod, durum, islem);

-- ERP order-line columns the balance windows show.
ALTER TABLE TBLSIPATRA ADD COLUMN STHAR_TESTAR TEXT;
ALTER TABLE TBLSIPATRA ADD COLUMN STHAR_SATISK2 REAL NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPATRA ADD COLUMN STRA_SATISK3 REAL NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPATRA ADD COLUMN STRA_SATISK4 REAL NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPATRA ADD COLUMN STRA_SATISK5 REAL NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPATRA ADD COLUMN STRA_SATISK6 REAL NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPATRA ADD COLUMN KOSULKODU TEXT NOT NULL DEFAULT '';
