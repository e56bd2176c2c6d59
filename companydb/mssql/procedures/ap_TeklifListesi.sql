-- params: KOSULKODU, KOSULRAPORKODU
-- columns: key_no, cari_kod, cari_isim, stok_kodu, stok_adi, STOK_BAKIYE, LISTE_FIAT, fiyat, miktar, iskonto
-- Offer requests waiting for the desk, oldest first. The condition codes are taken but do
-- not narrow the list: the desk decides every customer's offers.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_TeklifListesi
    @KOSULKODU nvarchar(20) = NULL,
    @KOSULRAPORKODU nvarchar(20) = NULL
AS
BEGIN
    SET NOCOUNT ON;
    SELECT t.key_no, t.cari_kodu AS cari_kod, ISNULL(c.cari_isim, N'') AS cari_isim, t.stok_kodu,
      ISNULL(s.stok_adi, N'') AS stok_adi, ISNULL(s.stok_bakiye, 0) AS STOK_BAKIYE, t.liste_fiat AS LISTE_FIAT,
      t.fiyat, t.miktar, t.iskonto
    FROM dbo.tb_teklif t
    LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = t.cari_kodu
    LEFT JOIN dbo.tb_stoksabit s ON s.stok_kodu = t.stok_kodu
    WHERE t.durumu = 'A'
    ORDER BY t.inckeyno;
END;
GO
