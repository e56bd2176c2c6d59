-- params: KOSULKODU, KOSULRAPORKODU
-- columns: IMG, stok_kodu, stok_adi, stok_durum, marka, arac_marka, LISTE_FIAT
-- The hundred products sold most over the last year (invoiced quantities), best first.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_CokSatan
    @KOSULKODU nvarchar(20) = NULL,
    @KOSULRAPORKODU nvarchar(20) = NULL
AS
BEGIN
    SET NOCOUNT ON;
    SELECT s.img AS IMG, s.stok_kodu, s.stok_adi, s.stok_durum, s.marka, s.arac_marka, s.liste_fiat AS LISTE_FIAT
    FROM (SELECT TOP (100) t.STOK_KODU AS kod, SUM(t.MIKTAR) AS adet
          FROM dbo.TBLFATUTRA t
          JOIN dbo.TBLFATUIRS f ON f.FIS_KEY = t.FIS_KEY
          WHERE f.FAT_TARIHI >= DATEADD(year, -1, CAST(GETDATE() AS date)) AND t.MIKTAR > 0
          GROUP BY t.STOK_KODU
          ORDER BY adet DESC, t.STOK_KODU) x
    JOIN dbo.tb_stoksabit s ON s.stok_kodu = x.kod
    ORDER BY x.adet DESC, s.stok_kodu;
END;
GO
