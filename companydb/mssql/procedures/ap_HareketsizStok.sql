-- params: KOSULKODU, KOSULRAPORKODU, DAY
-- columns: IMG, stok_kodu, stok_adi, stok_durum, marka, arac_marka, LISTE_FIAT
-- Products in stock that were neither invoiced nor ordered within the last DAY days.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_HareketsizStok
    @KOSULKODU nvarchar(20) = NULL,
    @KOSULRAPORKODU nvarchar(20) = NULL,
    @DAY int = NULL
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @sinir date = DATEADD(day, -ISNULL(@DAY, 0), CAST(GETDATE() AS date));
    SELECT s.img AS IMG, s.stok_kodu, s.stok_adi, s.stok_durum, s.marka, s.arac_marka, s.liste_fiat AS LISTE_FIAT
    FROM dbo.tb_stoksabit s
    WHERE s.stok_bakiye > 0
      AND NOT EXISTS (SELECT 1 FROM dbo.TBLFATUTRA t JOIN dbo.TBLFATUIRS f ON f.FIS_KEY = t.FIS_KEY
                      WHERE t.STOK_KODU = s.stok_kodu AND f.FAT_TARIHI >= @sinir)
      AND NOT EXISTS (SELECT 1 FROM dbo.TBLSIPATRA p
                      WHERE p.STOK_KODU = s.stok_kodu AND p.STHAR_TARIH >= @sinir)
    ORDER BY s.marka, s.stok_kodu;
END;
GO
