-- params: PLASIYERKODU, BASLANGIC, BITIS
-- columns: siparis_no, stok_kodu, stok_adi, miktar, STOK_DURUM, net_fiat, nettutar, kdvnettutar
-- The lines of the orders ap_SiparisAnaliz lists for the same values, by product name.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_SiparisAnalizDetay
    @PLASIYERKODU nvarchar(20) = NULL,
    @BASLANGIC datetime = NULL,
    @BITIS datetime = NULL
AS
BEGIN
    SET NOCOUNT ON;
    SELECT d.siparis_no, d.stok_kodu, ISNULL(s.stok_adi, N'') AS stok_adi, d.miktar, ISNULL(s.stok_durum, N'') AS STOK_DURUM,
      d.netfiyat AS net_fiat, ROUND(d.netfiyat * d.miktar, 2) AS nettutar,
      ROUND(d.netfiyat * d.miktar * (1 + d.kdv_orani / 100.0), 2) AS kdvnettutar
    FROM dbo.tb_siparisdetay d
    JOIN dbo.tb_siparis h ON h.siparis_no = d.siparis_no
    JOIN dbo.tb_carisabit c ON c.cari_kod = h.cari_kodu
    LEFT JOIN dbo.tb_stoksabit s ON s.stok_kodu = d.stok_kodu
    WHERE (@PLASIYERKODU IS NULL OR c.plasiyer_kodu = @PLASIYERKODU)
      AND CAST(h.tarih AS date) BETWEEN CAST(@BASLANGIC AS date) AND CAST(@BITIS AS date)
    ORDER BY d.siparis_no DESC, s.stok_adi, d.stok_kodu;
END;
GO
