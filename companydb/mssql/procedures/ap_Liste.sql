-- params: METIN, MARKA, CARIKOD, ANAGRUP, ALTGRUP1, ALTGRUP2, ARACMARKA, ARACMODEL, MUADIL, TAMAMLAYICI, STOKDURUM, KMP, YENI, LD, ISPLASIYER
-- columns: IMG, stok_kodu, stok_adi, uretici_kodu, Marka, arac_marka, muadil, muadil_kod, tamamlayici, KMP_ACIKLAMA, olcu_br1, br1_payda, stok_durum, stok_bakiye, MALIYET, liste_fiat, SPOT_FIAT, oran1, oran2, oran3, oran4, ORAN5, oran6, KMP_ORANI, kdv_orani, raf_kodu, grup_kodu, KAMPANYA, toplam_iskonto, netmaliyet, kdvlinetmaliyet, sizin_fiat
-- Catalogue search: one row per product with the customer's discount chain. Every filter narrows
-- the result. The quick text matches product code, name, original code and brands (every word as
-- a word prefix) and part numbers written any way (blanks, '-', '.', '/' and case ignored,
-- substring, three characters or more), and brings the equivalents of a specific part number
-- along. A word of the quick text that tb_robot lists among the wrong spellings (separated by
-- blanks, commas or semicolons) is searched as its correct word. TAMAMLAYICI is 'E' (sell-out
-- products) or a list of quoted product codes read as data. Without a quick text at least one
-- filter must be set. At most 500 rows: part-number hits first, then their equivalents, then
-- name hits, each by product code. Needs database compatibility level 130 (STRING_SPLIT).
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_Liste
    @METIN nvarchar(200) = NULL,
    @MARKA nvarchar(50) = NULL,
    @CARIKOD nvarchar(35) = NULL,
    @ANAGRUP nvarchar(50) = NULL,
    @ALTGRUP1 nvarchar(50) = NULL,
    @ALTGRUP2 nvarchar(50) = NULL,
    @ARACMARKA nvarchar(50) = NULL,
    @ARACMODEL nvarchar(100) = NULL,
    @MUADIL nvarchar(20) = NULL,
    @TAMAMLAYICI nvarchar(max) = NULL,
    @STOKDURUM nvarchar(5) = NULL,
    @KMP nvarchar(5) = NULL,
    @YENI nvarchar(5) = NULL,
    @LD nvarchar(5) = NULL,
    @ISPLASIYER nvarchar(5) = NULL
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @f_metin nvarchar(200) = LTRIM(RTRIM(ISNULL(@METIN, N'')));
    DECLARE @f_marka nvarchar(50) = ISNULL(@MARKA, N''),
            @f_aracmarka nvarchar(50) = ISNULL(@ARACMARKA, N''),
            @f_aracmodel nvarchar(100) = ISNULL(@ARACMODEL, N''),
            @f_muadil nvarchar(20) = ISNULL(@MUADIL, N''),
            @f_tamamlayici nvarchar(max) = ISNULL(@TAMAMLAYICI, N''),
            @durum nvarchar(5) = LTRIM(RTRIM(ISNULL(@STOKDURUM, N'')));
    DECLARE @f_kmp bit = CASE WHEN @KMP IN (N'1', N'E', N'true') THEN 1 ELSE 0 END,
            @f_yeni bit = CASE WHEN @YENI IN (N'1', N'E', N'true') THEN 1 ELSE 0 END,
            @f_ld bit = CASE WHEN @LD IN (N'1', N'E', N'true') THEN 1 ELSE 0 END,
            @pls bit = CASE WHEN @ISPLASIYER IN (N'1', N'E', N'true') THEN 1 ELSE 0 END;
    DECLARE @muadilNo int = TRY_CAST(@f_muadil AS int);
    DECLARE @hedefDurum nvarchar(5) = CASE @durum WHEN N'S1' THEN N'1VAR' WHEN N'S2' THEN N'2KRT' WHEN N'S3' THEN N'3YOL'
                                                  WHEN N'S4' THEN N'4SU' WHEN N'S5' THEN N'5YOK' WHEN N'S7' THEN N'3YOL' END;
    DECLARE @parca nvarchar(200) = UPPER(REPLACE(REPLACE(REPLACE(REPLACE(@f_metin, N' ', N''), N'-', N''), N'.', N''), N'/', N''));
    DECLARE @filtre bit = CASE WHEN @f_marka <> N'' OR @f_aracmarka <> N'' OR @f_aracmodel <> N'' OR @f_muadil <> N''
                                 OR @f_tamamlayici <> N'' OR @durum <> N'' OR @f_kmp = 1 OR @f_yeni = 1 OR @f_ld = 1
                               THEN 1 ELSE 0 END;
    DECLARE @buyil datetime = DATEFROMPARTS(YEAR(GETDATE()), 1, 1),
            @gecenyil datetime = DATEFROMPARTS(YEAR(GETDATE()) - 1, 1, 1);

    -- Temporary tables take the text columns' collation, so they compare as the product table does.
    CREATE TABLE #kelime (desen nvarchar(450) COLLATE Turkish_CI_AS NOT NULL);
    CREATE TABLE #aday (stok_kodu nvarchar(35) COLLATE Turkish_CI_AS NOT NULL PRIMARY KEY, kod int NOT NULL);

    IF @f_metin <> N''
    BEGIN
        -- Each word, corrected by tb_robot, as a LIKE pattern for a word prefix (its wildcards
        -- taken literally).
        INSERT INTO #kelime (desen)
        SELECT N'%[^0-9A-Za-zÇĞİÖŞÜçğıöşü]'
               + REPLACE(REPLACE(REPLACE(d.kelime, N'[', N'[[]'), N'%', N'[%]'), N'_', N'[_]') + N'%'
        FROM (SELECT ISNULL((SELECT TOP (1) r.d_kelime FROM dbo.tb_robot r
                             WHERE r.d_kelime <> N''
                               AND CHARINDEX(N' ' + w.value COLLATE Turkish_CI_AS + N' ',
                                             N' ' + REPLACE(REPLACE(REPLACE(REPLACE(r.y_kelime, N',', N' '), N';', N' '),
                                                                    NCHAR(10), N' '), NCHAR(13), N' ') + N' ') > 0
                             ORDER BY r.inckeyno), w.value COLLATE Turkish_CI_AS) AS kelime
              FROM STRING_SPLIT(@f_metin, N' ') w
              WHERE w.value <> N'') d;

        -- Part number anywhere in the product's codes.
        IF LEN(@parca) >= 3
            INSERT INTO #aday (stok_kodu, kod)
            SELECT TOP (500) s.stok_kodu, 0
            FROM dbo.tb_stoksabit s
            WHERE s.parca_no LIKE N'%' + REPLACE(REPLACE(REPLACE(@parca, N'[', N'[[]'), N'%', N'[%]'), N'_', N'[_]') + N'%'
               OR s.uretici_kodu_ara LIKE N'%' + REPLACE(REPLACE(REPLACE(@parca, N'[', N'[[]'), N'%', N'[%]'), N'_', N'[_]') + N'%'
            ORDER BY s.stok_kodu;

        -- Equivalents of a specific part number.
        IF (SELECT COUNT(*) FROM #aday) <= 50
            INSERT INTO #aday (stok_kodu, kod)
            SELECT DISTINCT e.stok_kodu, 1
            FROM #aday a
            JOIN dbo.tb_stoksabit s ON s.stok_kodu = a.stok_kodu
            JOIN dbo.tb_stoksabit e ON e.muadil_grup = s.muadil_grup
            WHERE s.muadil_grup IS NOT NULL
              AND NOT EXISTS (SELECT 1 FROM #aday x WHERE x.stok_kodu = e.stok_kodu);

        -- Every word a word prefix of the name, codes or brands.
        INSERT INTO #aday (stok_kodu, kod)
        SELECT s.stok_kodu, 2
        FROM dbo.tb_stoksabit s
        WHERE NOT EXISTS (SELECT 1 FROM #kelime k
                          WHERE N' ' + s.stok_adi + N' ' + s.stok_kodu + N' ' + s.uretici_kodu + N' ' + s.marka
                                + N' ' + s.arac_marka NOT LIKE k.desen)
          AND EXISTS (SELECT 1 FROM #kelime)
          AND NOT EXISTS (SELECT 1 FROM #aday x WHERE x.stok_kodu = s.stok_kodu);
    END;

    SELECT TOP (500)
           s.img AS IMG,
           s.stok_kodu, s.stok_adi, s.uretici_kodu, s.marka AS Marka, s.arac_marka,
           CASE WHEN s.muadil_grup IS NULL THEN 0
                WHEN EXISTS (SELECT 1 FROM dbo.tb_stoksabit e WHERE e.muadil_grup = s.muadil_grup
                             AND e.stok_kodu <> s.stok_kodu AND e.stok_bakiye > 0) THEN 1
                WHEN EXISTS (SELECT 1 FROM dbo.tb_stoksabit e WHERE e.muadil_grup = s.muadil_grup
                             AND e.stok_kodu <> s.stok_kodu) THEN 2
                ELSE 0 END AS muadil,
           ISNULL(CAST(s.muadil_grup AS nvarchar(20)), N'') AS muadil_kod,
           CASE WHEN EXISTS (SELECT 1 FROM dbo.tb_tamamlayici_urundetay t WHERE t.stok_kodu = s.stok_kodu) THEN 1 ELSE 0 END
               AS tamamlayici,
           CASE WHEN s.kmp_aciklama <> N'' THEN 1 ELSE 0 END AS KMP_ACIKLAMA,
           s.olcu_br1, s.br1_payda, s.stok_durum, s.stok_bakiye,
           CASE WHEN @pls = 1 THEN s.alis_fiat1 ELSE 0 END AS MALIYET,
           s.liste_fiat, s.spot_fiat AS SPOT_FIAT,
           CAST(ISNULL(g.GENEL1, 0) AS float) AS oran1, CAST(ISNULL(g.GENEL2, 0) AS float) AS oran2,
           CAST(ISNULL(g.GENEL3, 0) AS float) AS oran3,
           CAST(ISNULL(d.ISK1, 0) AS float) AS oran4, CAST(ISNULL(d.ISK2, 0) AS float) AS ORAN5,
           CAST(ISNULL(d.ISK3, 0) AS float) AS oran6,
           CAST(s.kmp_orani AS float) AS KMP_ORANI, CAST(s.kdv_orani AS float) AS kdv_orani,
           CASE WHEN EXISTS (SELECT 1 FROM dbo.TBLSIPATRA t WHERE t.STHAR_CARIKOD = @CARIKOD AND t.STOK_KODU = s.stok_kodu
                             AND t.STHAR_TARIH >= @buyil) THEN N'1' ELSE N'' END +
           CASE WHEN EXISTS (SELECT 1 FROM dbo.TBLSIPATRA t WHERE t.STHAR_CARIKOD = @CARIKOD AND t.STOK_KODU = s.stok_kodu
                             AND t.STHAR_TARIH >= @gecenyil AND t.STHAR_TARIH < @buyil) THEN N'2' ELSE N'' END +
           CASE WHEN EXISTS (SELECT 1 FROM dbo.tb_sepet b WHERE b.cari_kodu = @CARIKOD AND b.stok_kodu = s.stok_kodu)
                THEN N'3' ELSE N'' END AS raf_kodu,
           s.grup_kodu,
           CASE WHEN s.kampanya = 'E' THEN 3 ELSE 0 END AS KAMPANYA,
           CAST(0 AS float) AS toplam_iskonto, CAST(0 AS float) AS netmaliyet, CAST(0 AS float) AS kdvlinetmaliyet,
           CAST(0 AS float) AS sizin_fiat
    FROM dbo.tb_stoksabit s
    LEFT JOIN #aday a ON a.stok_kodu = s.stok_kodu
    LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = @CARIKOD
    LEFT JOIN dbo.tb_kosulgenel g ON g.KOSUL_KODU = c.kosul_kodu
    LEFT JOIN dbo.tb_kosuldetay d ON d.KOSUL_KODU = c.kosul_kodu AND d.MARKA = s.marka
    WHERE (a.stok_kodu IS NOT NULL OR (@f_metin = N'' AND @filtre = 1))
      AND (@f_marka = N'' OR s.marka = @f_marka)
      AND (@f_muadil = N'' OR s.muadil_grup = @muadilNo)
      AND (@f_tamamlayici = N''
           OR (@f_tamamlayici = N'E' AND s.satis_bitir = 'E')
           OR (@f_tamamlayici <> N'E'
               AND CHARINDEX(N'''' + REPLACE(s.stok_kodu, N'''', N'''''') + N'''', @f_tamamlayici) > 0))
      AND ((@f_aracmarka = N'' AND @f_aracmodel = N'')
           OR EXISTS (SELECT 1 FROM dbo.tb_stokarac sa JOIN dbo.TB_ARACLISTE ar ON ar.ID = sa.arac_id
                      WHERE sa.stok_kodu = s.stok_kodu
                        AND (@f_aracmarka = N'' OR ar.MARKA = @f_aracmarka)
                        AND (@f_aracmodel = N'' OR ar.MODEL = @f_aracmodel))
           OR (@f_aracmodel = N'' AND s.arac_marka = @f_aracmarka))
      AND (@durum = N''
           OR s.stok_durum = @hedefDurum
           OR (@durum = N'S6' AND s.stok_durum IN (N'4SU', N'5YOK')))
      AND (@f_kmp = 0 OR s.kampanya = 'E')
      AND (@f_yeni = 0 OR s.yeni_urun = 'E')
      AND (@f_ld = 0 OR s.gunluk_kampanya = 'E')
    ORDER BY ISNULL(a.kod, 3), s.stok_kodu;
END;
GO
