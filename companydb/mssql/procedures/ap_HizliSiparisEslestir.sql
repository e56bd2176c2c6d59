-- params: KOD, CARIKOD
-- columns: eslesme, asil_kodu, stok_kodu, stok_adi, uretici_kodu, marka, olcu_br1, br1_payda, br2_payda, stok_durum, stok_bakiye, liste_disi, grup_kodu, fiyat_var, LISTE_FIAT, NETMALIYET, sepette, sepet_miktar
-- Quick order: the products of one line's code for the served customer (the caller splits the
-- list and calls once a line, so no text of the user's is split here). A code finds the product
-- of exactly that code (eslesme 0); without one, every product whose own or manufacturer's part
-- number, written any way (blanks, '-', '.', '/' and case ignored), is that code (eslesme 1). An
-- out-of-stock product brings its equivalents in stock along (eslesme 2, asil_kodu the product
-- they would replace). A code that finds nothing has no row.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_HizliSiparisEslestir
    @KOD nvarchar(400) = NULL,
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

    DECLARE @f_kod nvarchar(400) = LTRIM(RTRIM(ISNULL(@KOD, N'')));
    INSERT INTO #kod (sira, kod, parca)
    VALUES (1, @f_kod,
            UPPER(REPLACE(REPLACE(REPLACE(REPLACE(@f_kod, N' ', N''), N'-', N''), N'.', N''), N'/', N'')));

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

    SELECT x.eslesme, x.asil_kodu, x.stok_kodu, x.stok_adi, x.uretici_kodu, x.marka, x.olcu_br1,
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
    ORDER BY x.eslesme, x.stok_kodu;
END;
GO
