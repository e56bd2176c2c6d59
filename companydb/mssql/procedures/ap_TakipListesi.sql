-- params: CARIKOD
-- columns: INCKEYNO, stok_kodu, stok_Adi, miktar, stok_durum
-- The customer's watch list with each product's name and stock state, oldest entry first.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_TakipListesi
    @CARIKOD nvarchar(35) = NULL
AS
BEGIN
    SET NOCOUNT ON;
    SELECT t.INCKEYNO, t.STOK_KODU AS stok_kodu, ISNULL(s.stok_adi, N'') AS stok_Adi, t.MIKTAR AS miktar,
      ISNULL(s.stok_durum, N'') AS stok_durum
    FROM dbo.tb_stoktakiplistesi t
    LEFT JOIN dbo.tb_stoksabit s ON s.stok_kodu = t.STOK_KODU
    WHERE t.CARI_KODU = @CARIKOD
    ORDER BY t.INCKEYNO;
END;
GO
