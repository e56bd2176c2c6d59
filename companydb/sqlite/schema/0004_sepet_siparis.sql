-- Basket: shared per customer; kayit_id is who last wrote the line.
CREATE TABLE tb_sepet (
    inckeyno      INTEGER PRIMARY KEY AUTOINCREMENT,
    cari_kodu     TEXT NOT NULL COLLATE NOCASE,
    stok_kodu     TEXT NOT NULL COLLATE NOCASE,
    miktar        REAL NOT NULL DEFAULT 0,
    plasiyermi    TEXT NOT NULL DEFAULT 'H',
    plasiyer_kodu TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    terminal_no   INTEGER NOT NULL DEFAULT 0,
    cep_isk       REAL NOT NULL DEFAULT 0,
    kayit_id      TEXT NOT NULL DEFAULT '',
    sp_not        TEXT NOT NULL DEFAULT '',
    sp_onay       INTEGER NOT NULL DEFAULT 1,
    kayit_zamani  TEXT NOT NULL DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX ix_sepet_cari ON tb_sepet (cari_kodu, stok_kodu);
CREATE INDEX ix_sepet_plasiyer ON tb_sepet (plasiyer_kodu, cari_kodu);

CREATE TABLE TB_SEPETLOG (
    INCKEYNO     INTEGER PRIMARY KEY,
    STOK_KODU    TEXT,
    MIKTAR       REAL,
    SEPET_KULLID TEXT,
    NET_FIAT     REAL,
    BAKIYE       REAL,
    CARIKOD      TEXT,
    TERMINAL_NO  INTEGER,
    ZAMANI       TEXT NOT NULL DEFAULT (datetime('now', 'localtime'))
);

-- Search log; ID and ZAMANI are assigned here.
CREATE TABLE TB_ARAMA (
    ID         INTEGER PRIMARY KEY,
    KULLID     TEXT COLLATE NOCASE,
    TERMINALNO INTEGER,
    KISIT1     TEXT, KISIT2 TEXT, KISIT3 TEXT, KISIT4 TEXT, KISIT5 TEXT,
    KISIT6     TEXT, KISIT7 TEXT, KISIT8 TEXT, KISIT9 TEXT, KISIT10 TEXT,
    KISIT11    TEXT, KISIT12 TEXT, KISIT13 TEXT, KISIT14 TEXT,
    SONUC      INTEGER,
    AKTIFSURE  REAL,
    ZAMANI     TEXT NOT NULL DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX ix_arama_zamani ON TB_ARAMA (ZAMANI);
CREATE INDEX ix_arama_kullid ON TB_ARAMA (KULLID, ZAMANI);

CREATE TABLE TB_SEVKTIPLERI (
    SEVK_TIPI TEXT NOT NULL PRIMARY KEY,
    ACIKLAMA  TEXT NOT NULL DEFAULT '',
    AKTIF     INTEGER NOT NULL DEFAULT 1
);

-- Orders saved by the terminal. onaylanmis: H waiting, E approved, S deleted.
CREATE TABLE tb_siparis (
    siparis_no      INTEGER PRIMARY KEY,
    cari_kodu       TEXT NOT NULL COLLATE NOCASE,
    kayit_carikodu  TEXT COLLATE NOCASE,
    tarih           TEXT NOT NULL DEFAULT (datetime('now', 'localtime')),
    plasiyermi      TEXT NOT NULL DEFAULT 'H',
    plasiyer_kodu   TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    terminal_no     INTEGER NOT NULL DEFAULT 0,
    kosul_kodu      TEXT,
    GONDERENID      TEXT,
    siparis_not     TEXT NOT NULL DEFAULT '',
    siparis_yanit   TEXT NOT NULL DEFAULT '',
    SEVKTIPI        TEXT NOT NULL DEFAULT 'N',
    SEVKFIRMA       TEXT NOT NULL DEFAULT '',
    NAKLIYE         REAL NOT NULL DEFAULT 0,
    BAKIYE_TAKIP    TEXT NOT NULL DEFAULT '',
    ALINAN_ODEME    TEXT NOT NULL DEFAULT '',
    vade            TEXT,
    brut_toplam     REAL NOT NULL DEFAULT 0,
    iskonto         REAL NOT NULL DEFAULT 0,
    kdv             REAL NOT NULL DEFAULT 0,
    genel_toplam    REAL NOT NULL DEFAULT 0,
    genel_isk1o     REAL NOT NULL DEFAULT 0,
    genel_isk2o     REAL NOT NULL DEFAULT 0,
    genel_isk3o     REAL NOT NULL DEFAULT 0,
    genel_isk1t     REAL NOT NULL DEFAULT 0,
    genel_isk2t     REAL NOT NULL DEFAULT 0,
    genel_isk3t     REAL NOT NULL DEFAULT 0,
    onaylanmis      TEXT NOT NULL DEFAULT 'H',
    onay_tarih      TEXT,
    aktaran         TEXT,
    entegre         TEXT NOT NULL DEFAULT 'H',
    entegre_no      TEXT NOT NULL DEFAULT '',
    muhasebe_onay   TEXT NOT NULL DEFAULT 'H',
    onaylayan       TEXT,
    kilitli         TEXT NOT NULL DEFAULT 'H',
    kilit_sifre     TEXT NOT NULL DEFAULT '',
    kilit_aciklama  TEXT NOT NULL DEFAULT '',
    kilit_kullanici TEXT NOT NULL DEFAULT ''
);
CREATE INDEX ix_siparis_cari ON tb_siparis (cari_kodu, onaylanmis, tarih);
CREATE INDEX ix_siparis_onay ON tb_siparis (onaylanmis, kilitli);

CREATE TABLE tb_siparisdetay (
    inckeyno    INTEGER PRIMARY KEY,
    siparis_no  INTEGER NOT NULL REFERENCES tb_siparis (siparis_no),
    cari_kodu   TEXT NOT NULL COLLATE NOCASE,
    stok_kodu   TEXT NOT NULL COLLATE NOCASE,
    miktar      REAL NOT NULL DEFAULT 0,
    brutfiyat   REAL NOT NULL DEFAULT 0,
    netfiyat    REAL NOT NULL DEFAULT 0,
    kdv_orani   REAL NOT NULL DEFAULT 0,
    isk1        REAL NOT NULL DEFAULT 0,
    isk2        REAL NOT NULL DEFAULT 0,
    isk3        REAL NOT NULL DEFAULT 0,
    isk4        REAL NOT NULL DEFAULT 0,
    isk5        REAL NOT NULL DEFAULT 0,
    isk6        REAL NOT NULL DEFAULT 0,
    genel_isk1  REAL NOT NULL DEFAULT 0,
    genel_isk2  REAL NOT NULL DEFAULT 0,
    genel_isk3  REAL NOT NULL DEFAULT 0,
    cep_isk     REAL NOT NULL DEFAULT 0,
    sp_not      TEXT NOT NULL DEFAULT '',
    kosul_kodu  TEXT,
    KAYIT_ID    TEXT,
    GONDEREN_ID TEXT
);
CREATE INDEX ix_siparisdetay_siparis ON tb_siparisdetay (siparis_no, inckeyno);
CREATE INDEX ix_siparisdetay_stok ON tb_siparisdetay (stok_kodu);

-- Offer requests. durum: H waiting, E accepted, R refused (answered by the desk).
CREATE TABLE tb_teklif (
    inckeyno       INTEGER PRIMARY KEY,
    cari_kodu      TEXT NOT NULL COLLATE NOCASE,
    stok_kodu      TEXT NOT NULL COLLATE NOCASE,
    miktar         REAL NOT NULL DEFAULT 0,
    fiyat          REAL NOT NULL DEFAULT 0,
    iskonto        INTEGER NOT NULL DEFAULT 0,
    liste_fiat     REAL NOT NULL DEFAULT 0,
    tarih          TEXT NOT NULL DEFAULT (datetime('now', 'localtime')),
    durum          TEXT NOT NULL DEFAULT 'H',
    onay_fiyat     REAL,
    onay_iskonto   REAL,
    aciklama       TEXT NOT NULL DEFAULT '',
    cevaplayan     TEXT,
    cevap_tarihi   TEXT
);
CREATE INDEX ix_teklif_cari ON tb_teklif (cari_kodu, durum);

-- Payment requests of customers who pay before their order is taken.
CREATE TABLE tb_odemeistek (
    ODEMENO      INTEGER PRIMARY KEY,
    CARIKOD      TEXT NOT NULL COLLATE NOCASE,
    PLASIYERMI   TEXT NOT NULL DEFAULT 'H',
    PLASIYERKODU TEXT NOT NULL DEFAULT '',
    TERMINALNO   INTEGER NOT NULL DEFAULT 0,
    TUMU         INTEGER NOT NULL DEFAULT 0,
    SIPARISNOT   TEXT NOT NULL DEFAULT '',
    SEVKTIPI     TEXT NOT NULL DEFAULT 'N',
    SEVKFIRMA    TEXT NOT NULL DEFAULT '',
    GONDERENID   TEXT NOT NULL DEFAULT '',
    NAKLIYE      REAL NOT NULL DEFAULT 0,
    SUBEKODU     TEXT NOT NULL DEFAULT '',
    DEPOKODU     TEXT NOT NULL DEFAULT '',
    TUTAR        REAL NOT NULL DEFAULT 0,
    DURUM        TEXT NOT NULL DEFAULT 'H',   -- H waiting, E paid, I cancelled
    SIPARIS_NO   INTEGER,
    TARIH        TEXT NOT NULL DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX ix_odemeistek_cari ON tb_odemeistek (CARIKOD, TARIH);
