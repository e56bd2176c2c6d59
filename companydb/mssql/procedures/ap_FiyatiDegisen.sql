-- params: KOSULKODU, KOSULRAPORKODU, DAY
-- columns: IMG, stok_kodu, stok_adi, stok_durum, marka, arac_marka, LISTE_FIAT
-- Products whose price changed within the last DAY days, latest change first.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_FiyatiDegisen
    @KOSULKODU nvarchar(20) = NULL,
    @KOSULRAPORKODU nvarchar(20) = NULL,
    @DAY int = NULL
AS
BEGIN
    SET NOCOUNT ON;
    SELECT s.img AS IMG, s.stok_kodu, s.stok_adi, s.stok_durum, s.marka, s.arac_marka, s.liste_fiat AS LISTE_FIAT
    FROM dbo.tb_stoksabit s
    WHERE s.fiyat_degisim_tarihi >= DATEADD(day, -ISNULL(@DAY, 0), CAST(GETDATE() AS date))
    ORDER BY s.fiyat_degisim_tarihi DESC, s.stok_kodu;
END;
GO
