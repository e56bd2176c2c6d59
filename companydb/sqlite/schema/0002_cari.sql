-- Price conditions: a condition code carries three general discounts (tb_kosulgenel) and,
-- per supplier brand, three line discounts (tb_kosuldetay).
CREATE TABLE tb_kosul (
    KOSUL_KODU      TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    KOSUL_RAPORKODU TEXT,
    ACIKLAMA        TEXT
);

CREATE TABLE tb_kosulgenel (
    KOSUL_KODU TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    GENEL1     REAL NOT NULL DEFAULT 0,
    GENEL2     REAL NOT NULL DEFAULT 0,
    GENEL3     REAL NOT NULL DEFAULT 0,
    SATISFIAT  INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE tb_kosuldetay (
    KOSUL_KODU TEXT NOT NULL COLLATE NOCASE,
    MARKA      TEXT NOT NULL COLLATE NOCASE,
    ISK1       REAL NOT NULL DEFAULT 0,
    ISK2       REAL NOT NULL DEFAULT 0,
    ISK3       REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (KOSUL_KODU, MARKA)
) WITHOUT ROWID;

-- Customers (cari). Passwords are MD5 digests, upper-case hex, one per terminal 1..5.
-- kl_ columns: search-grid column flags (0 hidden, 1 shown, 2 hidden and not offered).
CREATE TABLE tb_carisabit (
    cari_kod                  TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    cari_isim                 TEXT NOT NULL DEFAULT '',
    cari_isim_ara             TEXT NOT NULL DEFAULT '',
    kosul_kodu                TEXT COLLATE NOCASE,
    plasiyer_kodu             TEXT COLLATE NOCASE,
    durum                     TEXT NOT NULL DEFAULT 'A',
    PESINCARI                 INTEGER NOT NULL DEFAULT 0,
    S_YEDEK3                  TEXT NOT NULL DEFAULT '',
    S_YEDEK4                  TEXT NOT NULL DEFAULT 'H',
    ek_iskonto                REAL NOT NULL DEFAULT 0,
    vade_gun                  INTEGER NOT NULL DEFAULT 60,
    risk_limiti               REAL NOT NULL DEFAULT 0,
    ADRES1                    TEXT NOT NULL DEFAULT '',
    ADRES2                    TEXT NOT NULL DEFAULT '',
    IL                        TEXT NOT NULL DEFAULT '',
    ILCE                      TEXT NOT NULL DEFAULT '',
    TEL1                      TEXT NOT NULL DEFAULT '',
    TEL2                      TEXT NOT NULL DEFAULT '',
    fax                       TEXT NOT NULL DEFAULT '',
    EMAIL                     TEXT NOT NULL DEFAULT '',
    VERGI_DAIRESI             TEXT NOT NULL DEFAULT '',
    VERGI_NO                  TEXT NOT NULL DEFAULT '',
    sifre1                    TEXT NOT NULL DEFAULT '',
    sifre2                    TEXT NOT NULL DEFAULT '',
    sifre3                    TEXT NOT NULL DEFAULT '',
    sifre4                    TEXT NOT NULL DEFAULT '',
    sifre5                    TEXT NOT NULL DEFAULT '',
    kayit_tarihi              TEXT NOT NULL DEFAULT (datetime('now', 'localtime')),
    kl_baslik                 TEXT NOT NULL DEFAULT 'SATIŞ FİYATINIZ',
    kl_carpan                 REAL NOT NULL DEFAULT 1,
    kl_resim                  INTEGER NOT NULL DEFAULT 1,
    kl_stok_kodu              INTEGER NOT NULL DEFAULT 1,
    kl_stok_adi               INTEGER NOT NULL DEFAULT 1,
    kl_marka                  INTEGER NOT NULL DEFAULT 1,
    kl_arac                   INTEGER NOT NULL DEFAULT 1,
    kl_birim                  INTEGER NOT NULL DEFAULT 1,
    kl_min_siparisadet        INTEGER NOT NULL DEFAULT 1,
    kl_stok_durumu            INTEGER NOT NULL DEFAULT 1,
    kl_bakiye                 INTEGER NOT NULL DEFAULT 0,
    kl_liste_fiyati           INTEGER NOT NULL DEFAULT 1,
    kl_kampanya_fiyati        INTEGER NOT NULL DEFAULT 1,
    kl_isk1                   INTEGER NOT NULL DEFAULT 1,
    kl_isk2                   INTEGER NOT NULL DEFAULT 1,
    kl_isk3                   INTEGER NOT NULL DEFAULT 1,
    kl_isk4                   INTEGER NOT NULL DEFAULT 1,
    kl_isk5                   INTEGER NOT NULL DEFAULT 1,
    kl_isk6                   INTEGER NOT NULL DEFAULT 1,
    kl_net_maliyet            INTEGER NOT NULL DEFAULT 1,
    kl_kdv_dahil_net_maliyet  INTEGER NOT NULL DEFAULT 1,
    kl_sizin_fiyatiniz        INTEGER NOT NULL DEFAULT 0,
    kl_muadil                 INTEGER NOT NULL DEFAULT 1,
    kl_tamamlayici            INTEGER NOT NULL DEFAULT 1,
    kl_ureticikodu            INTEGER NOT NULL DEFAULT 1,
    kl_rafkodu                INTEGER NOT NULL DEFAULT 1,
    kl_kampanya               INTEGER NOT NULL DEFAULT 1,
    kl_dovizfiat              INTEGER NOT NULL DEFAULT 2,
    kl_doviztipi              INTEGER NOT NULL DEFAULT 2
);
CREATE INDEX ix_carisabit_plasiyer ON tb_carisabit (plasiyer_kodu, cari_kod);
CREATE INDEX ix_carisabit_kosul ON tb_carisabit (kosul_kodu);

-- Representatives. kullanici_tipi: 1 representative, 2 sales support, 3/4 other kinds.
-- PLSKISIT is the distributor's own SQL condition appended to the customer lookups.
CREATE TABLE tb_plasiyer (
    plasiyer_giris_kodu       TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    plasiyer_kodu             TEXT NOT NULL COLLATE NOCASE,
    plasiyer_adi              TEXT NOT NULL DEFAULT '',
    sifre                     TEXT NOT NULL DEFAULT '',
    kullanici_tipi            INTEGER NOT NULL DEFAULT 1,
    aktif                     TEXT NOT NULL DEFAULT 'E',
    PLSKISIT                  TEXT NOT NULL DEFAULT '',
    NETSISADI                 TEXT NOT NULL DEFAULT '',
    NETSISFIFRE               TEXT NOT NULL DEFAULT '',
    EMAIL                     TEXT NOT NULL DEFAULT '',
    CEPTEL                    TEXT NOT NULL DEFAULT '',
    kl_baslik                 TEXT NOT NULL DEFAULT 'SATIŞ FİYATINIZ',
    kl_carpan                 REAL NOT NULL DEFAULT 1,
    kl_resim                  INTEGER NOT NULL DEFAULT 1,
    kl_stok_kodu              INTEGER NOT NULL DEFAULT 1,
    kl_stok_adi               INTEGER NOT NULL DEFAULT 1,
    kl_marka                  INTEGER NOT NULL DEFAULT 1,
    kl_arac                   INTEGER NOT NULL DEFAULT 1,
    kl_birim                  INTEGER NOT NULL DEFAULT 1,
    kl_min_siparisadet        INTEGER NOT NULL DEFAULT 1,
    kl_stok_durumu            INTEGER NOT NULL DEFAULT 1,
    kl_bakiye                 INTEGER NOT NULL DEFAULT 1,
    kl_liste_fiyati           INTEGER NOT NULL DEFAULT 1,
    kl_kampanya_fiyati        INTEGER NOT NULL DEFAULT 1,
    kl_isk1                   INTEGER NOT NULL DEFAULT 1,
    kl_isk2                   INTEGER NOT NULL DEFAULT 1,
    kl_isk3                   INTEGER NOT NULL DEFAULT 1,
    kl_isk4                   INTEGER NOT NULL DEFAULT 1,
    kl_isk5                   INTEGER NOT NULL DEFAULT 1,
    kl_isk6                   INTEGER NOT NULL DEFAULT 1,
    kl_net_maliyet            INTEGER NOT NULL DEFAULT 1,
    kl_kdv_dahil_net_maliyet  INTEGER NOT NULL DEFAULT 1,
    kl_sizin_fiyatiniz        INTEGER NOT NULL DEFAULT 0,
    kl_muadil                 INTEGER NOT NULL DEFAULT 1,
    kl_tamamlayici            INTEGER NOT NULL DEFAULT 1,
    kl_ureticikodu            INTEGER NOT NULL DEFAULT 1,
    kl_rafkodu                INTEGER NOT NULL DEFAULT 1,
    kl_kampanya               INTEGER NOT NULL DEFAULT 1,
    kl_dovizfiat              INTEGER NOT NULL DEFAULT 2,
    kl_doviztipi              INTEGER NOT NULL DEFAULT 2
);
CREATE INDEX ix_plasiyer_kod ON tb_plasiyer (plasiyer_kodu);

-- The representative card shown in the top bar.
CREATE TABLE TB_PLSKAYIT (
    KOD      TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    ACIKLAMA TEXT NOT NULL DEFAULT '',
    CEPTEL   TEXT NOT NULL DEFAULT '',
    EMAIL    TEXT NOT NULL DEFAULT ''
);
