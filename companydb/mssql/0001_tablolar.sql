-- The terminal's own tables on SQL Server (2016 SP1 or later).
-- Run with sqlcmd -b; every step checks what is already there, so running it again on an
-- installed database changes nothing. Texts are nvarchar COLLATE Turkish_CI_AS (Turkish,
-- case-insensitive), yes/no flags char(1) 'E'/'H', amounts and rates float, row keys identities.
-- The database's own collation must not be a Turkish one: the terminal's statements write some
-- names in upper and some in lower case (TB_CARISABIT, tb_carisabit), which match as names only
-- under a collation without the Turkish dotted and dotless i.
SET NOCOUNT ON;
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO

-- Which scripts a database has had (the same numbers as the file names).
IF OBJECT_ID(N'dbo.kv_sema', N'U') IS NULL
CREATE TABLE dbo.kv_sema (
    surum      int NOT NULL PRIMARY KEY,
    betik      nvarchar(200) COLLATE Turkish_CI_AS NOT NULL,
    kurulma    datetime NOT NULL DEFAULT (GETDATE())
);
GO

-- Server-side switches and texts of the terminal: one row.
IF OBJECT_ID(N'dbo.tb_ayarlar', N'U') IS NULL
CREATE TABLE dbo.tb_ayarlar (
    ID                      int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    teccat_adres            nvarchar(500) COLLATE Turkish_CI_AS NULL,
    vtsunucu_dbase          nvarchar(100) COLLATE Turkish_CI_AS NULL,
    WEBADRESI               nvarchar(500) COLLATE Turkish_CI_AS NULL,
    SERINO                  nvarchar(50) COLLATE Turkish_CI_AS NULL,
    MESAJ_GOSSIK            int NOT NULL DEFAULT (10),
    VERSIYON                nvarchar(50) COLLATE Turkish_CI_AS NULL,
    YAZIHIZI                int NOT NULL DEFAULT (100),
    SUBE_KODU               int NOT NULL DEFAULT (0),
    DEPO_KODU               int NOT NULL DEFAULT (0),
    ISK1NAME                nvarchar(50) COLLATE Turkish_CI_AS NULL,
    ISK2NAME                nvarchar(50) COLLATE Turkish_CI_AS NULL,
    ISK3NAME                nvarchar(50) COLLATE Turkish_CI_AS NULL,
    ISK4NAME                nvarchar(50) COLLATE Turkish_CI_AS NULL,
    ISK5NAME                nvarchar(50) COLLATE Turkish_CI_AS NULL,
    ISK6NAME                nvarchar(50) COLLATE Turkish_CI_AS NULL,
    SANALPOS_ISACTIVE       char(1) NOT NULL DEFAULT ('H'),
    CEPISKNAME              nvarchar(50) COLLATE Turkish_CI_AS NULL,
    BANNER_SURE             int NOT NULL DEFAULT (10),
    BANNER_TEKRAR           int NOT NULL DEFAULT (3),
    VADE_UYARI              char(1) NOT NULL DEFAULT ('H'),
    VADE_ALTLIMIT           float NOT NULL DEFAULT (0),
    VADE_GECMISGUN          int NOT NULL DEFAULT (0),
    VADE_MESAJ              nvarchar(1000) COLLATE Turkish_CI_AS NULL,
    POS_YONLENDIRME_MESAJ   nvarchar(1000) COLLATE Turkish_CI_AS NULL,
    SANALPOS_EXTERNAL       char(1) NOT NULL DEFAULT ('H'),
    SANALPOSYENI            char(1) NOT NULL DEFAULT ('H'),
    SANALPOS_WEB_ADRES      nvarchar(500) COLLATE Turkish_CI_AS NULL,
    SANALPOS_WEB_ADRESYENI  nvarchar(500) COLLATE Turkish_CI_AS NULL,
    SERIOTOGELSIN           char(1) NOT NULL DEFAULT ('H'),
    MUHASEBEONAY            char(1) NOT NULL DEFAULT ('H'),
    YASLANDIRMACIKSIN       char(1) NOT NULL DEFAULT ('H'),
    MUSTERIISIM             char(1) NOT NULL DEFAULT ('H'),
    YURUYENYAZI             char(1) NOT NULL DEFAULT ('H'),
    ALTBANNER               char(1) NOT NULL DEFAULT ('H'),
    FIYATSEKMESI            char(1) NOT NULL DEFAULT ('H'),
    MUADILGELSIN            char(1) NOT NULL DEFAULT ('H'),
    SIPARIS_UYARISI         char(1) NOT NULL DEFAULT ('H'),
    USTBANNER               char(1) NOT NULL DEFAULT ('H'),
    DETAYARAMA              char(1) NOT NULL DEFAULT ('E')
);
GO

-- Price conditions: three general discounts per condition, three line discounts per supplier brand.
IF OBJECT_ID(N'dbo.tb_kosul', N'U') IS NULL
CREATE TABLE dbo.tb_kosul (
    KOSUL_KODU      nvarchar(20) COLLATE Turkish_CI_AS NOT NULL PRIMARY KEY,
    KOSUL_RAPORKODU nvarchar(20) COLLATE Turkish_CI_AS NULL,
    ACIKLAMA        nvarchar(100) COLLATE Turkish_CI_AS NULL
);
IF OBJECT_ID(N'dbo.tb_kosulgenel', N'U') IS NULL
CREATE TABLE dbo.tb_kosulgenel (
    KOSUL_KODU nvarchar(20) COLLATE Turkish_CI_AS NOT NULL PRIMARY KEY,
    GENEL1     float NOT NULL DEFAULT (0),
    GENEL2     float NOT NULL DEFAULT (0),
    GENEL3     float NOT NULL DEFAULT (0),
    SATISFIAT  int NOT NULL DEFAULT (1)
);
IF OBJECT_ID(N'dbo.tb_kosuldetay', N'U') IS NULL
CREATE TABLE dbo.tb_kosuldetay (
    KOSUL_KODU nvarchar(20) COLLATE Turkish_CI_AS NOT NULL,
    MARKA      nvarchar(50) COLLATE Turkish_CI_AS NOT NULL,
    ISK1       float NOT NULL DEFAULT (0),
    ISK2       float NOT NULL DEFAULT (0),
    ISK3       float NOT NULL DEFAULT (0),
    PRIMARY KEY (KOSUL_KODU, MARKA)
);
GO

-- Customers (cari). Passwords are MD5 digests, upper-case hex, one per terminal 1..5.
-- kl_ columns: search-grid column flags (0 hidden, 1 shown, 2 hidden and not offered).
IF OBJECT_ID(N'dbo.tb_carisabit', N'U') IS NULL
CREATE TABLE dbo.tb_carisabit (
    cari_kod                  nvarchar(35) COLLATE Turkish_CI_AS NOT NULL PRIMARY KEY,
    cari_isim                 nvarchar(200) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    cari_isim_ara             nvarchar(200) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    kosul_kodu                nvarchar(20) COLLATE Turkish_CI_AS NULL,
    plasiyer_kodu             nvarchar(20) COLLATE Turkish_CI_AS NULL,
    durum                     nvarchar(5) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N'A'),
    PESINCARI                 int NOT NULL DEFAULT (0),
    S_YEDEK3                  nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    S_YEDEK4                  char(1) NOT NULL DEFAULT ('H'),
    ek_iskonto                float NOT NULL DEFAULT (0),
    vade_gun                  int NOT NULL DEFAULT (60),
    risk_limiti               float NOT NULL DEFAULT (0),
    ADRES1                    nvarchar(200) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    ADRES2                    nvarchar(200) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    IL                        nvarchar(50) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    ILCE                      nvarchar(50) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    TEL1                      nvarchar(30) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    TEL2                      nvarchar(30) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    fax                       nvarchar(30) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    EMAIL                     nvarchar(100) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    VERGI_DAIRESI             nvarchar(50) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    VERGI_NO                  nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    sifre1                    nvarchar(32) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    sifre2                    nvarchar(32) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    sifre3                    nvarchar(32) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    sifre4                    nvarchar(32) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    sifre5                    nvarchar(32) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    kayit_tarihi              datetime NOT NULL DEFAULT (GETDATE()),
    kl_baslik                 nvarchar(50) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N'SATIŞ FİYATINIZ'),
    kl_carpan                 float NOT NULL DEFAULT (1),
    kl_resim                  int NOT NULL DEFAULT (1),
    kl_stok_kodu              int NOT NULL DEFAULT (1),
    kl_stok_adi               int NOT NULL DEFAULT (1),
    kl_marka                  int NOT NULL DEFAULT (1),
    kl_arac                   int NOT NULL DEFAULT (1),
    kl_birim                  int NOT NULL DEFAULT (1),
    kl_min_siparisadet        int NOT NULL DEFAULT (1),
    kl_stok_durumu            int NOT NULL DEFAULT (1),
    kl_bakiye                 int NOT NULL DEFAULT (0),
    kl_liste_fiyati           int NOT NULL DEFAULT (1),
    kl_kampanya_fiyati        int NOT NULL DEFAULT (1),
    kl_isk1                   int NOT NULL DEFAULT (1),
    kl_isk2                   int NOT NULL DEFAULT (1),
    kl_isk3                   int NOT NULL DEFAULT (1),
    kl_isk4                   int NOT NULL DEFAULT (1),
    kl_isk5                   int NOT NULL DEFAULT (1),
    kl_isk6                   int NOT NULL DEFAULT (1),
    kl_net_maliyet            int NOT NULL DEFAULT (1),
    kl_kdv_dahil_net_maliyet  int NOT NULL DEFAULT (1),
    kl_sizin_fiyatiniz        int NOT NULL DEFAULT (0),
    kl_muadil                 int NOT NULL DEFAULT (1),
    kl_tamamlayici            int NOT NULL DEFAULT (1),
    kl_ureticikodu            int NOT NULL DEFAULT (1),
    kl_rafkodu                int NOT NULL DEFAULT (1),
    kl_kampanya               int NOT NULL DEFAULT (1),
    kl_dovizfiat              int NOT NULL DEFAULT (2),
    kl_doviztipi              int NOT NULL DEFAULT (2)
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_carisabit'), N'ix_carisabit_plasiyer', N'IndexID') IS NULL
    CREATE INDEX ix_carisabit_plasiyer ON dbo.tb_carisabit (plasiyer_kodu, cari_kod);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_carisabit'), N'ix_carisabit_kosul', N'IndexID') IS NULL
    CREATE INDEX ix_carisabit_kosul ON dbo.tb_carisabit (kosul_kodu);
GO

-- Representatives. kullanici_tipi: 1 representative, 2 sales support, 3/4 other kinds.
-- PLSKISIT is the distributor's own SQL condition appended to the customer look-ups.
IF OBJECT_ID(N'dbo.tb_plasiyer', N'U') IS NULL
CREATE TABLE dbo.tb_plasiyer (
    plasiyer_giris_kodu       nvarchar(35) COLLATE Turkish_CI_AS NOT NULL PRIMARY KEY,
    plasiyer_kodu             nvarchar(20) COLLATE Turkish_CI_AS NOT NULL,
    plasiyer_adi              nvarchar(100) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    sifre                     nvarchar(32) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    kullanici_tipi            int NOT NULL DEFAULT (1),
    aktif                     char(1) NOT NULL DEFAULT ('E'),
    PLSKISIT                  nvarchar(1000) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    NETSISADI                 nvarchar(50) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    NETSISFIFRE               nvarchar(50) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    EMAIL                     nvarchar(100) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    CEPTEL                    nvarchar(30) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    kl_baslik                 nvarchar(50) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N'SATIŞ FİYATINIZ'),
    kl_carpan                 float NOT NULL DEFAULT (1),
    kl_resim                  int NOT NULL DEFAULT (1),
    kl_stok_kodu              int NOT NULL DEFAULT (1),
    kl_stok_adi               int NOT NULL DEFAULT (1),
    kl_marka                  int NOT NULL DEFAULT (1),
    kl_arac                   int NOT NULL DEFAULT (1),
    kl_birim                  int NOT NULL DEFAULT (1),
    kl_min_siparisadet        int NOT NULL DEFAULT (1),
    kl_stok_durumu            int NOT NULL DEFAULT (1),
    kl_bakiye                 int NOT NULL DEFAULT (1),
    kl_liste_fiyati           int NOT NULL DEFAULT (1),
    kl_kampanya_fiyati        int NOT NULL DEFAULT (1),
    kl_isk1                   int NOT NULL DEFAULT (1),
    kl_isk2                   int NOT NULL DEFAULT (1),
    kl_isk3                   int NOT NULL DEFAULT (1),
    kl_isk4                   int NOT NULL DEFAULT (1),
    kl_isk5                   int NOT NULL DEFAULT (1),
    kl_isk6                   int NOT NULL DEFAULT (1),
    kl_net_maliyet            int NOT NULL DEFAULT (1),
    kl_kdv_dahil_net_maliyet  int NOT NULL DEFAULT (1),
    kl_sizin_fiyatiniz        int NOT NULL DEFAULT (0),
    kl_muadil                 int NOT NULL DEFAULT (1),
    kl_tamamlayici            int NOT NULL DEFAULT (1),
    kl_ureticikodu            int NOT NULL DEFAULT (1),
    kl_rafkodu                int NOT NULL DEFAULT (1),
    kl_kampanya               int NOT NULL DEFAULT (1),
    kl_dovizfiat              int NOT NULL DEFAULT (2),
    kl_doviztipi              int NOT NULL DEFAULT (2)
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_plasiyer'), N'ix_plasiyer_kod', N'IndexID') IS NULL
    CREATE INDEX ix_plasiyer_kod ON dbo.tb_plasiyer (plasiyer_kodu);

-- The representative card shown in the top bar.
IF OBJECT_ID(N'dbo.TB_PLSKAYIT', N'U') IS NULL
CREATE TABLE dbo.TB_PLSKAYIT (
    KOD      nvarchar(20) COLLATE Turkish_CI_AS NOT NULL PRIMARY KEY,
    ACIKLAMA nvarchar(100) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    CEPTEL   nvarchar(30) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    EMAIL    nvarchar(100) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N'')
);
GO

-- Products and stock. parca_no / uretici_kodu_ara hold the codes without blanks, '-', '.', '/'
-- in upper case, stok_adi_ara the name in upper case, for exact look-ups without a function per row.
IF OBJECT_ID(N'dbo.tb_stoksabit', N'U') IS NULL
CREATE TABLE dbo.tb_stoksabit (
    stok_kodu            nvarchar(35) COLLATE Turkish_CI_AS NOT NULL PRIMARY KEY,
    stok_adi             nvarchar(200) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    stok_adi_ara         nvarchar(200) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    parca_no             nvarchar(50) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    uretici_kodu         nvarchar(50) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    uretici_kodu_ara     nvarchar(50) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    marka                nvarchar(50) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    arac_marka           nvarchar(50) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    grup_kodu            nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    kod_1                nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    kod_2                nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    kod_3                nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    olcu_br1             nvarchar(10) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N'ADET'),
    olcu_br2             nvarchar(10) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N'KOLİ'),
    br1_payda            float NOT NULL DEFAULT (1),   -- minimum order quantity
    br2_payda            float NOT NULL DEFAULT (1),   -- pieces per package
    liste_fiat           float NOT NULL DEFAULT (0),
    spot_fiat            float NOT NULL DEFAULT (0),
    alis_fiat1           float NOT NULL DEFAULT (0),   -- purchase price
    alis_fiat2           float NOT NULL DEFAULT (0),
    doviz_fiat           float NOT NULL DEFAULT (0),
    doviz_tipi           nvarchar(5) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    kdv_orani            float NOT NULL DEFAULT (20),
    stok_durum           nvarchar(5) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N'1VAR'),  -- 1VAR 2KRT 3YOL 4SU 5YOK
    stok_bakiye          float NOT NULL DEFAULT (0),
    asgari_stok          float NOT NULL DEFAULT (0),
    azami_stok           float NOT NULL DEFAULT (0),
    satici_siparis       float NOT NULL DEFAULT (0),
    kampanya             char(1) NOT NULL DEFAULT ('H'),
    kmp_orani            float NOT NULL DEFAULT (0),
    kmp_aciklama         nvarchar(500) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    yeni_urun            char(1) NOT NULL DEFAULT ('H'),
    gunluk_kampanya      char(1) NOT NULL DEFAULT ('H'),
    liste_disi           nvarchar(5) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),   -- 'LD' for off-list products
    iskonto_kisit        int NOT NULL DEFAULT (0),             -- highest pocket discount percent
    muadil_grup          int NULL,                             -- equivalents group
    resim_adi            nvarchar(200) COLLATE Turkish_CI_AS NULL,
    img                  int NOT NULL DEFAULT (0),
    satis_bitir          char(1) NOT NULL DEFAULT ('H'),
    kayit_tarihi         datetime NOT NULL DEFAULT (GETDATE()),
    fiyat_degisim_tarihi datetime NULL,
    son_giris_tarihi     datetime NULL
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_stoksabit'), N'ix_stoksabit_uretici', N'IndexID') IS NULL
    CREATE INDEX ix_stoksabit_uretici ON dbo.tb_stoksabit (uretici_kodu_ara);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_stoksabit'), N'ix_stoksabit_parcano', N'IndexID') IS NULL
    CREATE INDEX ix_stoksabit_parcano ON dbo.tb_stoksabit (parca_no);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_stoksabit'), N'ix_stoksabit_marka', N'IndexID') IS NULL
    CREATE INDEX ix_stoksabit_marka ON dbo.tb_stoksabit (marka, stok_kodu);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_stoksabit'), N'ix_stoksabit_muadil', N'IndexID') IS NULL
    CREATE INDEX ix_stoksabit_muadil ON dbo.tb_stoksabit (muadil_grup, stok_bakiye) WHERE muadil_grup IS NOT NULL;
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_stoksabit'), N'ix_stoksabit_aracmarka', N'IndexID') IS NULL
    CREATE INDEX ix_stoksabit_aracmarka ON dbo.tb_stoksabit (arac_marka);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_stoksabit'), N'ix_stoksabit_durum', N'IndexID') IS NULL
    CREATE INDEX ix_stoksabit_durum ON dbo.tb_stoksabit (stok_durum);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_stoksabit'), N'ix_stoksabit_giris', N'IndexID') IS NULL
    CREATE INDEX ix_stoksabit_giris ON dbo.tb_stoksabit (son_giris_tarihi);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_stoksabit'), N'ix_stoksabit_fiyatdegisim', N'IndexID') IS NULL
    CREATE INDEX ix_stoksabit_fiyatdegisim ON dbo.tb_stoksabit (fiyat_degisim_tarihi);
GO

-- Product pictures shared by name; STOK_IMG is the picture shown in the catalogue view.
IF OBJECT_ID(N'dbo.tb_resim', N'U') IS NULL
CREATE TABLE dbo.tb_resim (
    resim_adi nvarchar(200) COLLATE Turkish_CI_AS NOT NULL PRIMARY KEY,
    STOK_IMG  varbinary(max) NULL
);

-- Vehicle brands and models, and which products fit which model.
IF OBJECT_ID(N'dbo.TB_ARACLISTE', N'U') IS NULL
CREATE TABLE dbo.TB_ARACLISTE (
    ID    int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    MARKA nvarchar(50) COLLATE Turkish_CI_AS NOT NULL,
    MODEL nvarchar(100) COLLATE Turkish_CI_AS NOT NULL,
    CONSTRAINT uq_aracliste UNIQUE (MARKA, MODEL)
);
IF OBJECT_ID(N'dbo.tb_stokarac', N'U') IS NULL
CREATE TABLE dbo.tb_stokarac (
    arac_id   int NOT NULL REFERENCES dbo.TB_ARACLISTE (ID),
    stok_kodu nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    PRIMARY KEY (arac_id, stok_kodu)
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_stokarac'), N'ix_stokarac_stok', N'IndexID') IS NULL
    CREATE INDEX ix_stokarac_stok ON dbo.tb_stokarac (stok_kodu);
GO

-- Equivalents (muadil) and complementary (tamamlayici) groups.
IF OBJECT_ID(N'dbo.tb_muadil_urun', N'U') IS NULL
CREATE TABLE dbo.tb_muadil_urun (
    muadil_id int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    aciklama  nvarchar(200) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N'')
);
IF OBJECT_ID(N'dbo.tb_muadil_urundetay', N'U') IS NULL
CREATE TABLE dbo.tb_muadil_urundetay (
    inckeyno  int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    muadil_id int NOT NULL,
    stok_kodu nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    CONSTRAINT uq_muadil_urundetay UNIQUE (muadil_id, stok_kodu)
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_muadil_urundetay'), N'ix_muadil_stok', N'IndexID') IS NULL
    CREATE INDEX ix_muadil_stok ON dbo.tb_muadil_urundetay (stok_kodu);
IF OBJECT_ID(N'dbo.tb_tamamlayici_urun', N'U') IS NULL
CREATE TABLE dbo.tb_tamamlayici_urun (
    tamamlayici_id int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    aciklama       nvarchar(200) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N'')
);
IF OBJECT_ID(N'dbo.tb_tamamlayici_urundetay', N'U') IS NULL
CREATE TABLE dbo.tb_tamamlayici_urundetay (
    inckeyno       int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    tamamlayici_id int NOT NULL,
    stok_kodu      nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    CONSTRAINT uq_tamamlayici_urundetay UNIQUE (tamamlayici_id, stok_kodu)
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_tamamlayici_urundetay'), N'ix_tamamlayici_stok', N'IndexID') IS NULL
    CREATE INDEX ix_tamamlayici_stok ON dbo.tb_tamamlayici_urundetay (stok_kodu);
GO

-- Basket: shared per customer; kayit_id is who last wrote the line.
IF OBJECT_ID(N'dbo.tb_sepet', N'U') IS NULL
CREATE TABLE dbo.tb_sepet (
    inckeyno      int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    cari_kodu     nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    stok_kodu     nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    miktar        float NOT NULL DEFAULT (0),
    plasiyermi    char(1) NOT NULL DEFAULT ('H'),
    plasiyer_kodu nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    terminal_no   int NOT NULL DEFAULT (0),
    cep_isk       float NOT NULL DEFAULT (0),
    kayit_id      nvarchar(35) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    sp_not        nvarchar(500) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    sp_onay       int NOT NULL DEFAULT (1),
    kayit_zamani  datetime NOT NULL DEFAULT (GETDATE())
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_sepet'), N'ix_sepet_cari', N'IndexID') IS NULL
    CREATE INDEX ix_sepet_cari ON dbo.tb_sepet (cari_kodu, stok_kodu);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_sepet'), N'ix_sepet_plasiyer', N'IndexID') IS NULL
    CREATE INDEX ix_sepet_plasiyer ON dbo.tb_sepet (plasiyer_kodu, cari_kodu);

IF OBJECT_ID(N'dbo.TB_SEPETLOG', N'U') IS NULL
CREATE TABLE dbo.TB_SEPETLOG (
    INCKEYNO     int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    STOK_KODU    nvarchar(35) COLLATE Turkish_CI_AS NULL,
    MIKTAR       float NULL,
    SEPET_KULLID nvarchar(35) COLLATE Turkish_CI_AS NULL,
    NET_FIAT     float NULL,
    BAKIYE       float NULL,
    CARIKOD      nvarchar(35) COLLATE Turkish_CI_AS NULL,
    TERMINAL_NO  int NULL,
    ZAMANI       datetime NOT NULL DEFAULT (GETDATE())
);

-- Search log; ID and ZAMANI are assigned here.
IF OBJECT_ID(N'dbo.TB_ARAMA', N'U') IS NULL
CREATE TABLE dbo.TB_ARAMA (
    ID         int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    KULLID     nvarchar(35) COLLATE Turkish_CI_AS NULL,
    TERMINALNO int NULL,
    KISIT1  nvarchar(200) COLLATE Turkish_CI_AS NULL, KISIT2  nvarchar(200) COLLATE Turkish_CI_AS NULL, KISIT3  nvarchar(200) COLLATE Turkish_CI_AS NULL,
    KISIT4  nvarchar(200) COLLATE Turkish_CI_AS NULL, KISIT5  nvarchar(200) COLLATE Turkish_CI_AS NULL, KISIT6  nvarchar(200) COLLATE Turkish_CI_AS NULL,
    KISIT7  nvarchar(200) COLLATE Turkish_CI_AS NULL, KISIT8  nvarchar(200) COLLATE Turkish_CI_AS NULL, KISIT9  nvarchar(200) COLLATE Turkish_CI_AS NULL,
    KISIT10 nvarchar(200) COLLATE Turkish_CI_AS NULL, KISIT11 nvarchar(4000) COLLATE Turkish_CI_AS NULL, KISIT12 nvarchar(200) COLLATE Turkish_CI_AS NULL,
    KISIT13 nvarchar(200) COLLATE Turkish_CI_AS NULL, KISIT14 nvarchar(200) COLLATE Turkish_CI_AS NULL,
    SONUC      int NULL,
    AKTIFSURE  float NULL,
    ZAMANI     datetime NOT NULL DEFAULT (GETDATE())
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.TB_ARAMA'), N'ix_arama_zamani', N'IndexID') IS NULL
    CREATE INDEX ix_arama_zamani ON dbo.TB_ARAMA (ZAMANI);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.TB_ARAMA'), N'ix_arama_kullid', N'IndexID') IS NULL
    CREATE INDEX ix_arama_kullid ON dbo.TB_ARAMA (KULLID, ZAMANI);

IF OBJECT_ID(N'dbo.TB_SEVKTIPLERI', N'U') IS NULL
CREATE TABLE dbo.TB_SEVKTIPLERI (
    SEVK_TIPI nvarchar(5) COLLATE Turkish_CI_AS NOT NULL PRIMARY KEY,
    ACIKLAMA  nvarchar(100) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    AKTIF     int NOT NULL DEFAULT (1)
);
GO

-- Orders saved by the terminal. onaylanmis: H waiting, E approved, S deleted.
IF OBJECT_ID(N'dbo.tb_siparis', N'U') IS NULL
CREATE TABLE dbo.tb_siparis (
    siparis_no      int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    cari_kodu       nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    kayit_carikodu  nvarchar(35) COLLATE Turkish_CI_AS NULL,
    tarih           datetime NOT NULL DEFAULT (GETDATE()),
    plasiyermi      char(1) NOT NULL DEFAULT ('H'),
    plasiyer_kodu   nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    terminal_no     int NOT NULL DEFAULT (0),
    kosul_kodu      nvarchar(20) COLLATE Turkish_CI_AS NULL,
    GONDERENID      nvarchar(35) COLLATE Turkish_CI_AS NULL,
    siparis_not     nvarchar(1000) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    siparis_yanit   nvarchar(1000) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    SEVKTIPI        nvarchar(5) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N'N'),
    SEVKFIRMA       nvarchar(100) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    NAKLIYE         float NOT NULL DEFAULT (0),
    BAKIYE_TAKIP    nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    ALINAN_ODEME    nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    vade            datetime NULL,
    brut_toplam     float NOT NULL DEFAULT (0),
    iskonto         float NOT NULL DEFAULT (0),
    kdv             float NOT NULL DEFAULT (0),
    genel_toplam    float NOT NULL DEFAULT (0),
    genel_isk1o     float NOT NULL DEFAULT (0),
    genel_isk2o     float NOT NULL DEFAULT (0),
    genel_isk3o     float NOT NULL DEFAULT (0),
    genel_isk1t     float NOT NULL DEFAULT (0),
    genel_isk2t     float NOT NULL DEFAULT (0),
    genel_isk3t     float NOT NULL DEFAULT (0),
    onaylanmis      char(1) NOT NULL DEFAULT ('H'),
    onay_tarih      datetime NULL,
    aktaran         nvarchar(35) COLLATE Turkish_CI_AS NULL,
    entegre         char(1) NOT NULL DEFAULT ('H'),
    entegre_no      nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    muhasebe_onay   char(1) NOT NULL DEFAULT ('H'),
    onaylayan       nvarchar(35) COLLATE Turkish_CI_AS NULL,
    kilitli         char(1) NOT NULL DEFAULT ('H'),
    kilit_sifre     nvarchar(32) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    kilit_aciklama  nvarchar(500) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    kilit_kullanici nvarchar(35) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N'')
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_siparis'), N'ix_siparis_cari', N'IndexID') IS NULL
    CREATE INDEX ix_siparis_cari ON dbo.tb_siparis (cari_kodu, onaylanmis, tarih);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_siparis'), N'ix_siparis_onay', N'IndexID') IS NULL
    CREATE INDEX ix_siparis_onay ON dbo.tb_siparis (onaylanmis, kilitli);

IF OBJECT_ID(N'dbo.tb_siparisdetay', N'U') IS NULL
CREATE TABLE dbo.tb_siparisdetay (
    inckeyno    int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    siparis_no  int NOT NULL REFERENCES dbo.tb_siparis (siparis_no),
    cari_kodu   nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    stok_kodu   nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    miktar      float NOT NULL DEFAULT (0),
    brutfiyat   float NOT NULL DEFAULT (0),
    netfiyat    float NOT NULL DEFAULT (0),
    kdv_orani   float NOT NULL DEFAULT (0),
    isk1        float NOT NULL DEFAULT (0),
    isk2        float NOT NULL DEFAULT (0),
    isk3        float NOT NULL DEFAULT (0),
    isk4        float NOT NULL DEFAULT (0),
    isk5        float NOT NULL DEFAULT (0),
    isk6        float NOT NULL DEFAULT (0),
    genel_isk1  float NOT NULL DEFAULT (0),
    genel_isk2  float NOT NULL DEFAULT (0),
    genel_isk3  float NOT NULL DEFAULT (0),
    cep_isk     float NOT NULL DEFAULT (0),
    sp_not      nvarchar(500) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    kosul_kodu  nvarchar(20) COLLATE Turkish_CI_AS NULL,
    KAYIT_ID    nvarchar(35) COLLATE Turkish_CI_AS NULL,
    GONDEREN_ID nvarchar(35) COLLATE Turkish_CI_AS NULL
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_siparisdetay'), N'ix_siparisdetay_siparis', N'IndexID') IS NULL
    CREATE INDEX ix_siparisdetay_siparis ON dbo.tb_siparisdetay (siparis_no, inckeyno);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_siparisdetay'), N'ix_siparisdetay_stok', N'IndexID') IS NULL
    CREATE INDEX ix_siparisdetay_stok ON dbo.tb_siparisdetay (stok_kodu);
GO

-- Offer requests. durumu A waiting, K accepted, R rejected, with the desk's answer; key_no is
-- the offer's key under the name the desk's statements use.
IF OBJECT_ID(N'dbo.tb_teklif', N'U') IS NULL
CREATE TABLE dbo.tb_teklif (
    inckeyno       int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    cari_kodu      nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    stok_kodu      nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    miktar         float NOT NULL DEFAULT (0),
    fiyat          float NOT NULL DEFAULT (0),
    iskonto        int NOT NULL DEFAULT (0),
    liste_fiat     float NOT NULL DEFAULT (0),
    tarih          datetime NOT NULL DEFAULT (GETDATE()),
    durum          char(1) NOT NULL DEFAULT ('H'),
    onay_fiyat     float NULL,
    onay_iskonto   float NULL,
    aciklama       nvarchar(500) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    cevaplayan     nvarchar(35) COLLATE Turkish_CI_AS NULL,
    cevap_tarihi   datetime NULL,
    durumu         char(1) NOT NULL DEFAULT ('A'),
    cevap          nvarchar(1000) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    key_no         AS (inckeyno)
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_teklif'), N'ix_teklif_cari', N'IndexID') IS NULL
    CREATE INDEX ix_teklif_cari ON dbo.tb_teklif (cari_kodu, durum);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_teklif'), N'ix_teklif_durumu', N'IndexID') IS NULL
    CREATE INDEX ix_teklif_durumu ON dbo.tb_teklif (durumu, cari_kodu);

-- Payment requests of customers who pay before their order is taken. DURUM H waiting, E paid, I cancelled.
IF OBJECT_ID(N'dbo.tb_odemeistek', N'U') IS NULL
CREATE TABLE dbo.tb_odemeistek (
    ODEMENO      int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    CARIKOD      nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    PLASIYERMI   char(1) NOT NULL DEFAULT ('H'),
    PLASIYERKODU nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    TERMINALNO   int NOT NULL DEFAULT (0),
    TUMU         int NOT NULL DEFAULT (0),
    SIPARISNOT   nvarchar(1000) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    SEVKTIPI     nvarchar(5) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N'N'),
    SEVKFIRMA    nvarchar(100) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    GONDERENID   nvarchar(35) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    NAKLIYE      float NOT NULL DEFAULT (0),
    SUBEKODU     nvarchar(10) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    DEPOKODU     nvarchar(10) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    TUTAR        float NOT NULL DEFAULT (0),
    DURUM        char(1) NOT NULL DEFAULT ('H'),
    SIPARIS_NO   int NULL,
    TARIH        datetime NOT NULL DEFAULT (GETDATE())
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_odemeistek'), N'ix_odemeistek_cari', N'IndexID') IS NULL
    CREATE INDEX ix_odemeistek_cari ON dbo.tb_odemeistek (CARIKOD, TARIH);

-- A customer's request about an open ERP order line: ship the rest (SEVK) or cancel it (IPTAL).
-- durum A while open; the ERP side closes it (K) with who and when.
IF OBJECT_ID(N'dbo.tb_siparisbakiyeislem', N'U') IS NULL
CREATE TABLE dbo.tb_siparisbakiyeislem (
    inc_key_no        int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    cari_kod          nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    islem_tarih       datetime NOT NULL,
    stok_kodu         nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    siparis_no        nvarchar(20) COLLATE Turkish_CI_AS NOT NULL,
    kalan_miktar      float NOT NULL DEFAULT (0),
    islem             nvarchar(5) COLLATE Turkish_CI_AS NOT NULL CHECK (islem IN (N'SEVK', N'IPTAL')),
    durum             char(1) NOT NULL DEFAULT ('A'),
    kapatan_kullanici nvarchar(35) COLLATE Turkish_CI_AS NULL,
    kapatma_tarihi    datetime NULL
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_siparisbakiyeislem'), N'ix_siparisbakiyeislem_cari', N'IndexID') IS NULL
    CREATE INDEX ix_siparisbakiyeislem_cari ON dbo.tb_siparisbakiyeislem (cari_kod, durum, islem);
GO

-- Card payments that came back from the virtual-POS site. KARTNO as the site stored it.
IF OBJECT_ID(N'dbo.tb_posmakbuz', N'U') IS NULL
CREATE TABLE dbo.tb_posmakbuz (
    INCKEYNO           int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    CARI_KOD           nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    ISLEMTARIHI        datetime NOT NULL,
    BANKAADI           nvarchar(100) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    TAKSITSAYISI       nvarchar(10) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    KARTUZERINDEKIISIM nvarchar(100) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    KARTNO             nvarchar(30) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    ONAYKODU           nvarchar(30) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    IPADRES            nvarchar(50) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    TUTAR              float NOT NULL DEFAULT (0),
    ISLEMNO            nvarchar(50) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    KOMISYONLUTUTAR    float NOT NULL DEFAULT (0)
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_posmakbuz'), N'ix_posmakbuz_cari', N'IndexID') IS NULL
    CREATE INDEX ix_posmakbuz_cari ON dbo.tb_posmakbuz (CARI_KOD, ISLEMTARIHI);

-- The distributor's bank accounts for transfers.
IF OBJECT_ID(N'dbo.tb_bankahesap', N'U') IS NULL
CREATE TABLE dbo.tb_bankahesap (
    inckeyno  int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    banka_adi nvarchar(100) COLLATE Turkish_CI_AS NOT NULL,
    subesi    nvarchar(100) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    hesap_no  nvarchar(50) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    iban_no   nvarchar(50) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    aciklama  nvarchar(500) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    sira      int NOT NULL DEFAULT (0)
);

-- Workstation sessions: one row per connection, SON_ZAMAN the last sign of life,
-- CIKIS_ZAMANI set when the connection closes.
IF OBJECT_ID(N'dbo.TB_ONLINE', N'U') IS NULL
CREATE TABLE dbo.TB_ONLINE (
    ID            int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    CARI_KOD      nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    COMPANY       nvarchar(100) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    UIP           nvarchar(50) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    UTERM         nvarchar(50) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    UVERSIYON     nvarchar(50) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    SORGU_SAYISI  int NOT NULL DEFAULT (0),
    UTIME         datetime NOT NULL,
    SON_ZAMAN     datetime NOT NULL,
    CIKIS_ZAMANI  datetime NULL
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.TB_ONLINE'), N'ix_online_cari', N'IndexID') IS NULL
    CREATE INDEX ix_online_cari ON dbo.TB_ONLINE (CARI_KOD, CIKIS_ZAMANI);
GO

-- Watch list: products a customer waits for. onay marks a row approved for the basket within
-- one arrivals check.
IF OBJECT_ID(N'dbo.tb_stoktakiplistesi', N'U') IS NULL
CREATE TABLE dbo.tb_stoktakiplistesi (
    INCKEYNO     int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    CARI_KODU    nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    STOK_KODU    nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    MIKTAR       float NOT NULL DEFAULT (0),
    onay         int NOT NULL DEFAULT (0),
    KAYIT_ZAMANI datetime NOT NULL DEFAULT (GETDATE())
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_stoktakiplistesi'), N'ix_stoktakip_cari', N'IndexID') IS NULL
    CREATE INDEX ix_stoktakip_cari ON dbo.tb_stoktakiplistesi (CARI_KODU, STOK_KODU);

-- Search-word corrections: the correct word and the wrong spellings users type for it.
IF OBJECT_ID(N'dbo.tb_robot', N'U') IS NULL
CREATE TABLE dbo.tb_robot (
    inckeyno int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    d_kelime nvarchar(100) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    y_kelime nvarchar(1000) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N'')
);

-- Catalogue web addresses of the catalogue page.
IF OBJECT_ID(N'dbo.tb_katalog', N'U') IS NULL
CREATE TABLE dbo.tb_katalog (
    inckeyno     int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    katalogisim  nvarchar(200) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    katalogadres nvarchar(500) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    sira         int NOT NULL DEFAULT (0)
);
GO

-- Announcements: popups at login ('A') and periodic popups ('P'), a text ('M') or a JPEG ('R'),
-- for everyone ('G'), representatives ('P') or the customers of one price condition ('K', KISIT).
IF OBJECT_ID(N'dbo.tb_reklam', N'U') IS NULL
CREATE TABLE dbo.tb_reklam (
    INCKEYNO          int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    yeri              char(1) NOT NULL DEFAULT ('P'),
    tip               char(1) NOT NULL DEFAULT ('M'),
    aciklama          nvarchar(max) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    resim             varbinary(max) NULL,
    gosterilecek_grup char(1) NOT NULL DEFAULT ('G'),
    KISIT             nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    BASLAMA_ZAMANI    datetime NOT NULL,
    BITIS_ZAMANI      datetime NOT NULL
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_reklam'), N'ix_reklam_yeri', N'IndexID') IS NULL
    CREATE INDEX ix_reklam_yeri ON dbo.tb_reklam (yeri, BASLAMA_ZAMANI);

-- One row per periodic announcement, workstation and viewer; the first showing writes no time,
-- so the database gives it one.
IF OBJECT_ID(N'dbo.tb_reklamdetay', N'U') IS NULL
CREATE TABLE dbo.tb_reklamdetay (
    reklam_id       int NOT NULL,
    terminal_no     int NOT NULL,
    musteri_id      nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    GOSTERIM_ZAMANI datetime NULL DEFAULT (GETDATE())
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_reklamdetay'), N'ix_reklamdetay_izleyici', N'IndexID') IS NULL
    CREATE INDEX ix_reklamdetay_izleyici ON dbo.tb_reklamdetay (terminal_no, musteri_id, reklam_id);

-- Scrolling texts; sure is how many seconds a text stays on the strip.
IF OBJECT_ID(N'dbo.tb_YuruyenYazi', N'U') IS NULL
CREATE TABLE dbo.tb_YuruyenYazi (
    INCKEYNO          int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    yazi              nvarchar(1000) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    sure              int NOT NULL DEFAULT (30),
    gosterilecek_grup char(1) NOT NULL DEFAULT ('G'),
    KISIT             nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N'')
);

-- Banner and footer entries ('L', 'R', 'F'). ISLINK 'A': a double click searches the catalogue
-- (ARAMATEXT, MARKA); 'W': opens LINK.
IF OBJECT_ID(N'dbo.tb_banner', N'U') IS NULL
CREATE TABLE dbo.tb_banner (
    INCKEYNO  int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    YER       char(1) NOT NULL,
    RESIM     varbinary(max) NULL,
    ARAMATEXT nvarchar(200) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    MARKA     nvarchar(50) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    LINK      nvarchar(500) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    ISLINK    char(1) NOT NULL DEFAULT (''),
    AKTIF     char(1) NOT NULL DEFAULT ('E')
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.tb_banner'), N'ix_banner_yer', N'IndexID') IS NULL
    CREATE INDEX ix_banner_yer ON dbo.tb_banner (YER, AKTIF);

-- Requests, suggestions and complaints sent from the terminal; KAYITID is the writer.
IF OBJECT_ID(N'dbo.TB_ISTEKSIKAYET', N'U') IS NULL
CREATE TABLE dbo.TB_ISTEKSIKAYET (
    INCKEYNO int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    CARI_KOD nvarchar(35) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    KAYITID  nvarchar(35) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    MESSAGE  nvarchar(max) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    TARIH    datetime NOT NULL DEFAULT (GETDATE())
);
GO

IF NOT EXISTS (SELECT 1 FROM dbo.kv_sema WHERE surum = 1)
    INSERT INTO dbo.kv_sema (surum, betik) VALUES (1, N'0001_tablolar.sql');
GO
