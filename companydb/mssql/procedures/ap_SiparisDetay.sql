-- params: CARIKOD, ONAY
-- columns: siparis_no, stok_kodu, stok_adi, miktar, net_fiat, nettutar, kdvnettutar, KAYIT_ID, GONDEREN_ID
-- The lines of the orders ap_Siparis lists for the same customer and state.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_SiparisDetay
    @CARIKOD nvarchar(35) = NULL,
    @ONAY nvarchar(1) = NULL
AS
BEGIN
    SET NOCOUNT ON;
    SELECT d.siparis_no, d.stok_kodu, ISNULL(s.stok_adi, N'') AS stok_adi, d.miktar, d.netfiyat AS net_fiat,
      ROUND(d.netfiyat * d.miktar, 2) AS nettutar,
      ROUND(d.netfiyat * d.miktar * (1 + d.kdv_orani / 100.0), 2) AS kdvnettutar,
      d.KAYIT_ID, d.GONDEREN_ID
    FROM dbo.tb_siparisdetay d
    JOIN dbo.tb_siparis h ON h.siparis_no = d.siparis_no
    LEFT JOIN dbo.tb_stoksabit s ON s.stok_kodu = d.stok_kodu
    WHERE h.cari_kodu = @CARIKOD AND h.onaylanmis = @ONAY
    ORDER BY d.siparis_no DESC, d.inckeyno;
END;
GO
