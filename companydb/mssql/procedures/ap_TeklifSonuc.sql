-- params: CARIKOD
-- columns: stok_kodu, stok_Adi, miktar, Fiyat, iskonto, durumu, Cevap
-- The customer's offer requests with the desk's decision and answer, newest first.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_TeklifSonuc
    @CARIKOD nvarchar(35) = NULL
AS
BEGIN
    SET NOCOUNT ON;
    SELECT t.stok_kodu, ISNULL(s.stok_adi, N'') AS stok_Adi, t.miktar, t.fiyat AS Fiyat, t.iskonto, t.durumu,
      t.cevap AS Cevap
    FROM dbo.tb_teklif t
    LEFT JOIN dbo.tb_stoksabit s ON s.stok_kodu = t.stok_kodu
    WHERE t.cari_kodu = @CARIKOD
    ORDER BY t.inckeyno DESC;
END;
GO
