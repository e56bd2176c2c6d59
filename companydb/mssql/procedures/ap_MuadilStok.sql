-- params: CARIKOD, MUADILID
-- columns: IMG, STOK_KODU, STOK_ADI, MARKA, URETICI_KODU, br1_payda, STOK_DURUM, STOK_BAKIYE, NETMALIYET, KDVNETMALIYET
-- The members of one equivalents group with the customer's net prices, in the order they were
-- added. Price base: the spot price when there is one, else the list price; the general
-- discounts, the line discounts of the brand, the customer's extra discount and the campaign,
-- one after another, as the basket prices them. A customer without a price row sees the list price.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_MuadilStok
    @CARIKOD nvarchar(35) = NULL,
    @MUADILID int = NULL
AS
BEGIN
    SET NOCOUNT ON;
    SELECT s.img AS IMG,
           s.stok_kodu AS STOK_KODU,
           s.stok_adi AS STOK_ADI,
           s.marka AS MARKA,
           s.uretici_kodu AS URETICI_KODU,
           CAST(s.br1_payda AS int) AS br1_payda,
           s.stok_durum AS STOK_DURUM,
           s.stok_bakiye AS STOK_BAKIYE,
           ROUND(f.net, 2) AS NETMALIYET,
           ROUND(f.net * (1 + s.kdv_orani / 100.0), 2) AS KDVNETMALIYET
    FROM dbo.tb_muadil_urundetay d
    JOIN dbo.tb_stoksabit s ON s.stok_kodu = d.stok_kodu
    CROSS APPLY (
        SELECT (CASE WHEN s.spot_fiat > 0 THEN s.spot_fiat ELSE s.liste_fiat END)
               * (1 - ISNULL(v.ORAN1, 0) / 100.0) * (1 - ISNULL(v.ORAN2, 0) / 100.0) * (1 - ISNULL(v.ORAN3, 0) / 100.0)
               * (1 - ISNULL(v.ORAN4, 0) / 100.0) * (1 - ISNULL(v.ORAN5, 0) / 100.0) * (1 - ISNULL(v.ORAN6, 0) / 100.0)
               * (1 - ISNULL(v.ORAN7, 0) / 100.0) * (1 - ISNULL(v.KMP_ORANI, 0) / 100.0) AS net
        FROM (SELECT 1 AS bir) b
        LEFT JOIN dbo.VW_SATISNEW v ON v.STOK_KODU = s.stok_kodu AND v.CARI_KOD = ISNULL(@CARIKOD, N'')
    ) f
    WHERE d.muadil_id = @MUADILID
    ORDER BY d.inckeyno;
END;
GO
