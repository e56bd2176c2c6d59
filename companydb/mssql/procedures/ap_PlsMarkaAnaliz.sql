-- params: PLASIYERKODU, STARTMONTH, ENDMONTH
-- columns: marka, satis_tutari
-- Sales by brand this year between the two months (invoice lines before VAT), net of returns
-- (return invoices, "NOLU GIREN IADE", keep their lines positive and are taken off), for the
-- representative's customers, or every customer when the code is NULL.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_PlsMarkaAnaliz
    @PLASIYERKODU nvarchar(20) = NULL,
    @STARTMONTH int = NULL,
    @ENDMONTH int = NULL
AS
BEGIN
    SET NOCOUNT ON;
    SELECT s.marka AS marka,
           ROUND(SUM(CASE WHEN f.ACIKLAMA = N'NOLU GIREN IADE' THEN -t.NETTUTAR ELSE t.NETTUTAR END), 2) AS satis_tutari
    FROM dbo.TBLFATUTRA t
    JOIN dbo.TBLFATUIRS f ON f.FIS_KEY = t.FIS_KEY
    JOIN dbo.tb_carisabit c ON c.cari_kod = f.FAT_CARIKOD
    JOIN dbo.tb_stoksabit s ON s.stok_kodu = t.STOK_KODU
    WHERE (@PLASIYERKODU IS NULL OR c.plasiyer_kodu = @PLASIYERKODU)
      AND YEAR(f.FAT_TARIHI) = YEAR(GETDATE())
      AND MONTH(f.FAT_TARIHI) BETWEEN @STARTMONTH AND @ENDMONTH
      AND t.NETTUTAR > 0
    GROUP BY s.marka
    ORDER BY satis_tutari DESC, s.marka;
END;
GO
