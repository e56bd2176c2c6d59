-- params: CARIKOD
-- columns: MARKA, STOK_KODU, STOK_ADI, MIKTAR
-- The products behind each brand of the customer's brand analysis, with the quantity bought
-- net of the quantity returned (return invoices, "NOLU GIREN IADE", keep their lines positive).
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_CariMarkaAnalizDetay
    @CARIKOD nvarchar(35) = NULL
AS
BEGIN
    SET NOCOUNT ON;
    SELECT s.marka AS MARKA, s.stok_kodu AS STOK_KODU, s.stok_adi AS STOK_ADI,
           SUM(CASE WHEN f.ACIKLAMA = N'NOLU GIREN IADE' THEN -t.MIKTAR ELSE t.MIKTAR END) AS MIKTAR
    FROM dbo.TBLFATUTRA t
    JOIN dbo.TBLFATUIRS f ON f.FIS_KEY = t.FIS_KEY
    JOIN dbo.tb_stoksabit s ON s.stok_kodu = t.STOK_KODU
    WHERE f.FAT_CARIKOD = @CARIKOD
      AND t.NETTUTAR > 0
    GROUP BY s.marka, s.stok_kodu, s.stok_adi
    ORDER BY s.marka, s.stok_kodu;
END;
GO
