-- params: PLASIYERKODU, BAS, BIT
-- columns: ISLEM, MIKTAR
-- Collections this year between the two months by kind, for the representative's customers,
-- or every customer when the code is NULL.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_PlsOdemeAnalizi
    @PLASIYERKODU nvarchar(20) = NULL,
    @BAS int = NULL,
    @BIT int = NULL
AS
BEGIN
    SET NOCOUNT ON;
    SELECT x.ISLEM, ROUND(SUM(x.ALACAK), 2) AS MIKTAR
    FROM (SELECT CASE h.HAREKET_TURU WHEN 'C' THEN N'ÇEK' WHEN 'D' THEN N'NAKİT / HAVALE' ELSE N'DİĞER' END AS ISLEM,
                 h.ALACAK
          FROM dbo.TBLCAHAR h
          JOIN dbo.tb_carisabit c ON c.cari_kod = h.CARI_KOD
          WHERE h.ALACAK > 0 AND h.HAREKET_TURU IN (N'C', N'D')
            AND (@PLASIYERKODU IS NULL OR c.plasiyer_kodu = @PLASIYERKODU)
            AND YEAR(h.TARIH) = YEAR(GETDATE())
            AND MONTH(h.TARIH) BETWEEN @BAS AND @BIT) x
    GROUP BY x.ISLEM
    ORDER BY MIKTAR DESC;
END;
GO
