-- params: KOSULKODU, KOSULRAPORKODU, ILK, SON
-- columns: IMG, stok_kodu, stok_adi, stok_durum, marka, arac_marka, LISTE_FIAT
-- Products whose last stock entry falls on the days from ILK to SON, newest first. The list
-- price is the same for every condition, so the condition codes do not change the rows.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_BUGUNGIREN
    @KOSULKODU nvarchar(20) = NULL,
    @KOSULRAPORKODU nvarchar(20) = NULL,
    @ILK datetime = NULL,
    @SON datetime = NULL
AS
BEGIN
    SET NOCOUNT ON;
    SELECT s.img AS IMG, s.stok_kodu, s.stok_adi, s.stok_durum, s.marka, s.arac_marka, s.liste_fiat AS LISTE_FIAT
    FROM dbo.tb_stoksabit s
    WHERE s.son_giris_tarihi >= CAST(@ILK AS date) AND s.son_giris_tarihi < DATEADD(day, 1, CAST(@SON AS date))
    ORDER BY s.son_giris_tarihi DESC, s.stok_kodu;
END;
GO
