-- params: KOSULKODU, KOSULRAPORKODU
-- columns: cari_kod, cari_isim, stok_kodu, stok_adi, KAYIT_ZAMANI, marka, STOK_BAKIYE, LISTE_FIAT, miktar
-- Every customer's watch entries for the sales-support desk, newest first. The condition codes
-- are taken but do not narrow the list: the desk follows every customer.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_TakipListesiTum
    @KOSULKODU nvarchar(20) = NULL,
    @KOSULRAPORKODU nvarchar(20) = NULL
AS
BEGIN
    SET NOCOUNT ON;
    SELECT t.CARI_KODU AS cari_kod, ISNULL(c.cari_isim, N'') AS cari_isim, t.STOK_KODU AS stok_kodu,
      ISNULL(s.stok_adi, N'') AS stok_adi, t.KAYIT_ZAMANI, ISNULL(s.marka, N'') AS marka,
      ISNULL(s.stok_bakiye, 0) AS STOK_BAKIYE, ISNULL(s.liste_fiat, 0) AS LISTE_FIAT, t.MIKTAR AS miktar
    FROM dbo.tb_stoktakiplistesi t
    LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = t.CARI_KODU
    LEFT JOIN dbo.tb_stoksabit s ON s.stok_kodu = t.STOK_KODU
    ORDER BY t.KAYIT_ZAMANI DESC, t.INCKEYNO DESC;
END;
GO
