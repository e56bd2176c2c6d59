-- params: KOD1, KOD2, KOD3, KOD4, KOD5, KOD6, KOD7, KOD8, KOD9, KOD10, KOD11, KOD12, KOD13, KOD14, KOD15, KOD16, KOD17, KOD18, KOD19, KOD20, KOD21, KOD22, KOD23, KOD24, KOD25, KOD26, KOD27, KOD28, KOD29, KOD30, KOD31, KOD32, KOD33, KOD34, KOD35, KOD36, KOD37, KOD38, KOD39, KOD40, KOD41, KOD42, KOD43, KOD44, KOD45, KOD46, KOD47, KOD48, KOD49, KOD50, CARIKOD
-- columns: sira, eslesme, asil_kodu, stok_kodu, stok_adi, uretici_kodu, marka, olcu_br1, br1_payda, br2_payda, stok_durum, stok_bakiye, liste_disi, grup_kodu, fiyat_var, LISTE_FIAT, NETMALIYET, sepette, sepet_miktar
-- Quick order: the products of up to 50 lines' codes for the served customer. The caller splits
-- the list into lines and gives one code a parameter (KOD1..KOD50), so no text of the user's is
-- split here; a line's parameter number is its number in the result (sira). A code finds the
-- product of exactly that code (eslesme 0); without one, every product whose own or manufacturer's part
-- number, written any way (blanks, '-', '.', '/' and case ignored), is that code (eslesme 1). An
-- out-of-stock product brings its equivalents in stock along (eslesme 2, asil_kodu the product
-- they would replace). Lines that find nothing have no row.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_HizliSiparisEslestir
    @KOD1 nvarchar(400) = NULL,
    @KOD2 nvarchar(400) = NULL,
    @KOD3 nvarchar(400) = NULL,
    @KOD4 nvarchar(400) = NULL,
    @KOD5 nvarchar(400) = NULL,
    @KOD6 nvarchar(400) = NULL,
    @KOD7 nvarchar(400) = NULL,
    @KOD8 nvarchar(400) = NULL,
    @KOD9 nvarchar(400) = NULL,
    @KOD10 nvarchar(400) = NULL,
    @KOD11 nvarchar(400) = NULL,
    @KOD12 nvarchar(400) = NULL,
    @KOD13 nvarchar(400) = NULL,
    @KOD14 nvarchar(400) = NULL,
    @KOD15 nvarchar(400) = NULL,
    @KOD16 nvarchar(400) = NULL,
    @KOD17 nvarchar(400) = NULL,
    @KOD18 nvarchar(400) = NULL,
    @KOD19 nvarchar(400) = NULL,
    @KOD20 nvarchar(400) = NULL,
    @KOD21 nvarchar(400) = NULL,
    @KOD22 nvarchar(400) = NULL,
    @KOD23 nvarchar(400) = NULL,
    @KOD24 nvarchar(400) = NULL,
    @KOD25 nvarchar(400) = NULL,
    @KOD26 nvarchar(400) = NULL,
    @KOD27 nvarchar(400) = NULL,
    @KOD28 nvarchar(400) = NULL,
    @KOD29 nvarchar(400) = NULL,
    @KOD30 nvarchar(400) = NULL,
    @KOD31 nvarchar(400) = NULL,
    @KOD32 nvarchar(400) = NULL,
    @KOD33 nvarchar(400) = NULL,
    @KOD34 nvarchar(400) = NULL,
    @KOD35 nvarchar(400) = NULL,
    @KOD36 nvarchar(400) = NULL,
    @KOD37 nvarchar(400) = NULL,
    @KOD38 nvarchar(400) = NULL,
    @KOD39 nvarchar(400) = NULL,
    @KOD40 nvarchar(400) = NULL,
    @KOD41 nvarchar(400) = NULL,
    @KOD42 nvarchar(400) = NULL,
    @KOD43 nvarchar(400) = NULL,
    @KOD44 nvarchar(400) = NULL,
    @KOD45 nvarchar(400) = NULL,
    @KOD46 nvarchar(400) = NULL,
    @KOD47 nvarchar(400) = NULL,
    @KOD48 nvarchar(400) = NULL,
    @KOD49 nvarchar(400) = NULL,
    @KOD50 nvarchar(400) = NULL,
    @CARIKOD nvarchar(35) = NULL
AS
BEGIN
    SET NOCOUNT ON;
    -- Temporary tables take the text columns' collation, so they compare as the product table does.
    CREATE TABLE #kod (
        sira  int NOT NULL PRIMARY KEY,
        kod   nvarchar(400) COLLATE Turkish_CI_AS NOT NULL,
        parca nvarchar(400) COLLATE Turkish_CI_AS NOT NULL);
    CREATE TABLE #aday (
        sira      int NOT NULL,
        stok_kodu nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
        eslesme   int NOT NULL,
        asil      nvarchar(35) COLLATE Turkish_CI_AS NOT NULL,
        PRIMARY KEY (sira, stok_kodu));

    INSERT INTO #kod (sira, kod, parca)
    SELECT v.sira, v.kod,
           UPPER(REPLACE(REPLACE(REPLACE(REPLACE(v.kod, N' ', N''), N'-', N''), N'.', N''), N'/', N''))
    FROM (SELECT k.sira, LTRIM(RTRIM(ISNULL(k.kod, N''))) AS kod
          FROM (VALUES
        (1, @KOD1),
        (2, @KOD2),
        (3, @KOD3),
        (4, @KOD4),
        (5, @KOD5),
        (6, @KOD6),
        (7, @KOD7),
        (8, @KOD8),
        (9, @KOD9),
        (10, @KOD10),
        (11, @KOD11),
        (12, @KOD12),
        (13, @KOD13),
        (14, @KOD14),
        (15, @KOD15),
        (16, @KOD16),
        (17, @KOD17),
        (18, @KOD18),
        (19, @KOD19),
        (20, @KOD20),
        (21, @KOD21),
        (22, @KOD22),
        (23, @KOD23),
        (24, @KOD24),
        (25, @KOD25),
        (26, @KOD26),
        (27, @KOD27),
        (28, @KOD28),
        (29, @KOD29),
        (30, @KOD30),
        (31, @KOD31),
        (32, @KOD32),
        (33, @KOD33),
        (34, @KOD34),
        (35, @KOD35),
        (36, @KOD36),
        (37, @KOD37),
        (38, @KOD38),
        (39, @KOD39),
        (40, @KOD40),
        (41, @KOD41),
        (42, @KOD42),
        (43, @KOD43),
        (44, @KOD44),
        (45, @KOD45),
        (46, @KOD46),
        (47, @KOD47),
        (48, @KOD48),
        (49, @KOD49),
        (50, @KOD50)) AS k (sira, kod)) AS v
    WHERE v.kod <> N'';

    INSERT INTO #aday (sira, stok_kodu, eslesme, asil)
    SELECT k.sira, s.stok_kodu, 0, N''
    FROM #kod k JOIN dbo.tb_stoksabit s ON s.stok_kodu = k.kod
    WHERE k.kod <> N'';

    INSERT INTO #aday (sira, stok_kodu, eslesme, asil)
    SELECT DISTINCT k.sira, s.stok_kodu, 1, N''
    FROM #kod k JOIN dbo.tb_stoksabit s ON s.parca_no = k.parca OR s.uretici_kodu_ara = k.parca
    WHERE k.parca <> N'' AND NOT EXISTS (SELECT 1 FROM #aday a WHERE a.sira = k.sira AND a.eslesme = 0);

    INSERT INTO #aday (sira, stok_kodu, eslesme, asil)
    SELECT a.sira, e.stok_kodu, 2, MIN(s.stok_kodu)
    FROM #aday a
    JOIN dbo.tb_stoksabit s ON s.stok_kodu = a.stok_kodu
    JOIN dbo.tb_stoksabit e ON e.muadil_grup = s.muadil_grup
    WHERE a.eslesme IN (0, 1) AND s.stok_durum = N'5YOK' AND s.muadil_grup IS NOT NULL
      AND e.stok_kodu <> s.stok_kodu AND e.stok_bakiye > 0 AND e.stok_durum <> N'5YOK'
      AND NOT EXISTS (SELECT 1 FROM #aday x WHERE x.sira = a.sira AND x.stok_kodu = e.stok_kodu)
    GROUP BY a.sira, e.stok_kodu;

    SELECT x.sira, x.eslesme, x.asil_kodu, x.stok_kodu, x.stok_adi, x.uretici_kodu, x.marka, x.olcu_br1,
           x.br1_payda, x.br2_payda, x.stok_durum, x.stok_bakiye, x.liste_disi, x.grup_kodu,
           CASE WHEN x.net IS NULL THEN 0 ELSE 1 END AS fiyat_var,
           CASE WHEN x.net IS NULL THEN 0 ELSE x.liste_fiat END AS LISTE_FIAT,
           ISNULL(x.net, 0) AS NETMALIYET,
           CASE WHEN b.inckeyno IS NULL THEN 0 ELSE 1 END AS sepette,
           ISNULL(b.miktar, 0) AS sepet_miktar
    FROM (SELECT a.sira, a.eslesme, a.asil AS asil_kodu,
                 s.stok_kodu, s.stok_adi, s.uretici_kodu, s.marka, s.olcu_br1, s.br1_payda, s.br2_payda,
                 s.stok_durum, s.stok_bakiye, s.liste_disi, s.grup_kodu, s.liste_fiat,
                 (SELECT ((1 - v.ORAN1 / 100) * (1 - v.ORAN2 / 100) * (1 - v.ORAN3 / 100) * (1 - v.ORAN4 / 100) *
                          (1 - v.ORAN5 / 100) * (1 - v.ORAN6 / 100) * (1 - v.ORAN7 / 100) * (1 - v.KMP_ORANI / 100)) *
                         CASE WHEN v.SPOT_FIAT > 0 THEN v.SPOT_FIAT ELSE v.LISTE_FIAT END
                  FROM dbo.VW_SATISNEW v WHERE v.STOK_KODU = s.stok_kodu AND v.CARI_KOD = @CARIKOD) AS net
          FROM #aday a
          JOIN dbo.tb_stoksabit s ON s.stok_kodu = a.stok_kodu) x
    LEFT JOIN dbo.tb_sepet b ON b.inckeyno = (SELECT MIN(b2.inckeyno) FROM dbo.tb_sepet b2
                                              WHERE b2.cari_kodu = @CARIKOD AND b2.stok_kodu = x.stok_kodu)
    ORDER BY x.sira, x.eslesme, x.stok_kodu;
END;
GO
