-- FOR DEMO AND TEST SERVERS ONLY. NEVER RUN THIS ON A DISTRIBUTOR'S DATABASE.
-- The ERP product's tables (TBL...) as far as the terminal reads them. A distributor's server
-- already has them, kept by the ERP with many more columns; this script only creates the ones
-- missing, so that a demo or test server without the ERP can run the terminal.
SET NOCOUNT ON;
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO

-- Order headers. FTIRSIP '6' = customer order; TIPI 1 and 3 are not counted as open orders.
IF OBJECT_ID(N'dbo.TBLSIPAMAS', N'U') IS NULL
CREATE TABLE dbo.TBLSIPAMAS (
    FATIRS_NO   nvarchar(15) COLLATE Turkish_CI_AS NOT NULL,
    FTIRSIP     char(1) NOT NULL DEFAULT ('6'),
    CARI_KODU   nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    TARIH       datetime NOT NULL,
    TIPI        int NOT NULL DEFAULT (2),
    UPDATE_KODU char(1) NULL,
    KOD2        nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    ACIKLAMA    nvarchar(200) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    PLA_KODU    nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    BRUTTUTAR   float NOT NULL DEFAULT (0),
    GENELTOPLAM float NOT NULL DEFAULT (0),
    PRIMARY KEY (FATIRS_NO, FTIRSIP)
);
GO

-- Order lines. STHAR_GCMIK ordered, FIRMA_DOVTUT delivered; STHAR_HTUR H open, K closed.
IF OBJECT_ID(N'dbo.TBLSIPATRA', N'U') IS NULL
CREATE TABLE dbo.TBLSIPATRA (
    INCKEYNO       int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    FISNO          nvarchar(15) COLLATE Turkish_CI_AS NOT NULL,
    STHAR_FTIRSIP  char(1) NOT NULL DEFAULT ('6'),
    STHAR_ACIKLAMA nvarchar(200) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    STHAR_CARIKOD  nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    STOK_KODU      nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    STHAR_TARIH    datetime NOT NULL,
    STHAR_TESTAR   datetime NULL,
    STHAR_GCMIK    float NOT NULL DEFAULT (0),
    STHAR_GCMIK2   float NOT NULL DEFAULT (0),
    FIRMA_DOVTUT   float NOT NULL DEFAULT (0),
    STHAR_MALFISK  float NOT NULL DEFAULT (0),
    FIRMA_DOVMAL   float NOT NULL DEFAULT (0),
    KKMALF         float NOT NULL DEFAULT (0),
    STHAR_NF       float NOT NULL DEFAULT (0),
    STHAR_BF       float NOT NULL DEFAULT (0),
    STHAR_KDV      float NOT NULL DEFAULT (0),
    STHAR_SATISK   float NOT NULL DEFAULT (0),
    STHAR_SATISK2  float NOT NULL DEFAULT (0),
    STRA_SATISK3   float NOT NULL DEFAULT (0),
    STRA_SATISK4   float NOT NULL DEFAULT (0),
    STRA_SATISK5   float NOT NULL DEFAULT (0),
    STRA_SATISK6   float NOT NULL DEFAULT (0),
    STHAR_HTUR     char(1) NOT NULL DEFAULT ('H'),
    STHAR_GCKOD    char(1) NOT NULL DEFAULT ('C'),
    L_YEDEK9       int NOT NULL DEFAULT (0),
    C_YEDEK6       nvarchar(20) COLLATE Turkish_CI_AS NULL,
    SUBE_KODU      int NOT NULL DEFAULT (0),
    DEPO_KODU      int NOT NULL DEFAULT (0),
    STRA_SIPKONT   int NOT NULL DEFAULT (0),
    KOSULKODU      nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N'')
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.TBLSIPATRA'), N'ix_sipatra_cari_stok', N'IndexID') IS NULL
    CREATE INDEX ix_sipatra_cari_stok ON dbo.TBLSIPATRA (STHAR_CARIKOD, STOK_KODU, STHAR_TARIH);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.TBLSIPATRA'), N'ix_sipatra_fis', N'IndexID') IS NULL
    CREATE INDEX ix_sipatra_fis ON dbo.TBLSIPATRA (FISNO, STHAR_FTIRSIP, STRA_SIPKONT);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.TBLSIPATRA'), N'ix_sipatra_stok', N'IndexID') IS NULL
    CREATE INDEX ix_sipatra_stok ON dbo.TBLSIPATRA (STOK_KODU, STHAR_TARIH);
GO

-- Customer account movements. HAREKET_TURU B invoice, A return, C cheque, D payment.
IF OBJECT_ID(N'dbo.TBLCAHAR', N'U') IS NULL
CREATE TABLE dbo.TBLCAHAR (
    INC_KEY_NUMBER int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    CARI_KOD       nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    TARIH          datetime NOT NULL,
    VADE_TARIHI    datetime NOT NULL,
    BELGE_NO       nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    ACIKLAMA       nvarchar(200) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    HAREKET_TURU   nvarchar(2) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    BORC           float NOT NULL DEFAULT (0),
    ALACAK         float NOT NULL DEFAULT (0),
    PLASIYER_KODU  nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    PROJE_KODU     nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N'')
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.TBLCAHAR'), N'ix_cahar_cari', N'IndexID') IS NULL
    CREATE INDEX ix_cahar_cari ON dbo.TBLCAHAR (CARI_KOD, TARIH, INC_KEY_NUMBER);

-- Free text about a product, shown under the search grid.
IF OBJECT_ID(N'dbo.TBLSTOKBIL', N'U') IS NULL
CREATE TABLE dbo.TBLSTOKBIL (
    STOK_KODU nvarchar(35) COLLATE Turkish_CI_AS NOT NULL PRIMARY KEY,
    BILGI     nvarchar(max) COLLATE Turkish_CI_AS NULL
);

-- Documents and pictures kept by the ERP, KOD = product code.
IF OBJECT_ID(N'dbo.TBLEVRAK', N'U') IS NULL
CREATE TABLE dbo.TBLEVRAK (
    INCKEYNO int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    KOD      nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    DOSYAADI nvarchar(200) COLLATE Turkish_CI_AS NOT NULL,
    BILGI    varbinary(max) NULL
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.TBLEVRAK'), N'ix_evrak_kod', N'IndexID') IS NULL
    CREATE INDEX ix_evrak_kod ON dbo.TBLEVRAK (KOD);
GO

-- Invoice headers; FIS_KEY links the lines.
IF OBJECT_ID(N'dbo.TBLFATUIRS', N'U') IS NULL
CREATE TABLE dbo.TBLFATUIRS (
    FIS_KEY                  int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    FIS_NO                   nvarchar(15) COLLATE Turkish_CI_AS NOT NULL,
    FAT_CARIKOD              nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    FAT_TARIHI               datetime NOT NULL,
    FAT_VALOR_TARIHI         datetime NULL,
    KDV_DAHILMI              char(1) NOT NULL DEFAULT ('H'),
    ACIKLAMA                 nvarchar(200) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    FAT_YEKUNU               float NOT NULL DEFAULT (0),
    FAT_SATIR_ISKONTO_TUTARI float NOT NULL DEFAULT (0),
    FAT_ALT_ISKONTO_TUTARI   float NOT NULL DEFAULT (0),
    FAT_TOPLAM_KDV_TUTARI    float NOT NULL DEFAULT (0),
    FAT_CARIYE_KAYIT_TUTARI  float NOT NULL DEFAULT (0),
    FAT_KALEM_SAYISI         float NOT NULL DEFAULT (0)
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.TBLFATUIRS'), N'ix_fatuirs_cari', N'IndexID') IS NULL
    CREATE INDEX ix_fatuirs_cari ON dbo.TBLFATUIRS (FAT_CARIKOD, FIS_NO);

IF OBJECT_ID(N'dbo.TBLFATUTRA', N'U') IS NULL
CREATE TABLE dbo.TBLFATUTRA (
    INCKEYNO        int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    FIS_KEY         int NOT NULL,
    CARI_KOD        nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    STOK_KODU       nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    STOK_ADI        nvarchar(200) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    MIKTAR          float NOT NULL DEFAULT (0),
    BIRIM_FIYATI    float NOT NULL DEFAULT (0),
    ISKONTO_ORANI_1 float NOT NULL DEFAULT (0),
    ISKONTO_ORANI_2 float NOT NULL DEFAULT (0),
    ISKONTO_ORANI_3 float NOT NULL DEFAULT (0),
    ISKONTO_ORANI_4 float NOT NULL DEFAULT (0),
    ISKONTO_ORANI_5 float NOT NULL DEFAULT (0),
    NETFIYAT        float NOT NULL DEFAULT (0),
    NETTUTAR        float NOT NULL DEFAULT (0),
    KDVLITUTAR      float NOT NULL DEFAULT (0),
    STHAR_SATISK    float NOT NULL DEFAULT (0)
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.TBLFATUTRA'), N'ix_fatutra_fis', N'IndexID') IS NULL
    CREATE INDEX ix_fatutra_fis ON dbo.TBLFATUTRA (FIS_KEY, CARI_KOD);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.TBLFATUTRA'), N'ix_fatutra_stok', N'IndexID') IS NULL
    CREATE INDEX ix_fatutra_stok ON dbo.TBLFATUTRA (STOK_KODU);

-- Cheques and notes of customers. DURUM 'B' waits for its due date, 'T' is settled.
IF OBJECT_ID(N'dbo.TBLCEKSENET', N'U') IS NULL
CREATE TABLE dbo.TBLCEKSENET (
    INCKEYNO    int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    CARI_KOD    nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    EVRAK_TIPI  nvarchar(5) COLLATE Turkish_CI_AS NOT NULL,
    EVRAKNO     nvarchar(20) COLLATE Turkish_CI_AS NOT NULL,
    VADETARIH   datetime NOT NULL,
    ASIL_BORCLU nvarchar(100) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    TUTAR       float NOT NULL DEFAULT (0),
    EVRAK_BILGI nvarchar(200) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    SERINO      nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    DURUM       char(1) NOT NULL DEFAULT ('B')
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.TBLCEKSENET'), N'ix_ceksenet_cari', N'IndexID') IS NULL
    CREATE INDEX ix_ceksenet_cari ON dbo.TBLCEKSENET (CARI_KOD, DURUM, VADETARIH);

-- Stock movements (invoice lines). STHAR_FTIRSIP '1' sales invoice, '2' return.
IF OBJECT_ID(N'dbo.TBLSTHAR', N'U') IS NULL
CREATE TABLE dbo.TBLSTHAR (
    INCKEYNO       int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
    STOK_KODU      nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    STHAR_CARIKOD  nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
    STHAR_TARIH    datetime NOT NULL,
    FISNO          nvarchar(15) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    STHAR_FTIRSIP  char(1) NOT NULL DEFAULT ('1'),
    STHAR_GCKOD    char(1) NOT NULL DEFAULT ('C'),
    STHAR_GCMIK    float NOT NULL DEFAULT (0),
    STHAR_NF       float NOT NULL DEFAULT (0),
    STHAR_BF       float NOT NULL DEFAULT (0),
    STHAR_KDV      float NOT NULL DEFAULT (0),
    STHAR_SATISK1  float NOT NULL DEFAULT (0),
    STHAR_SATISK2  float NOT NULL DEFAULT (0),
    STRA_SATISK3   float NOT NULL DEFAULT (0),
    STRA_SATISK4   float NOT NULL DEFAULT (0),
    STRA_SATISK5   float NOT NULL DEFAULT (0),
    STRA_SATISK6   float NOT NULL DEFAULT (0),
    STHAR_MALFISK  float NOT NULL DEFAULT (0),
    STHAR_ODEGUN   int NOT NULL DEFAULT (0),
    STHAR_HTUR     char(1) NOT NULL DEFAULT ('J'),
    STHAR_ACIKLAMA nvarchar(200) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    PLASIYER_KODU  nvarchar(20) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    IRSALIYE_NO    nvarchar(15) COLLATE Turkish_CI_AS NOT NULL DEFAULT (N''),
    IRSALIYE_TARIH datetime NULL
);
IF INDEXPROPERTY(OBJECT_ID(N'dbo.TBLSTHAR'), N'ix_sthar_cari_stok', N'IndexID') IS NULL
    CREATE INDEX ix_sthar_cari_stok ON dbo.TBLSTHAR (STHAR_CARIKOD, STOK_KODU, STHAR_TARIH);
GO
