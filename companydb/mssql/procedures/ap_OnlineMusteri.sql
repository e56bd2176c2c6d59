-- params: PLASIYERKODU, COMPANY
-- columns: cari_kod, cari_isim, UIP, UTERM, UVERSIYON, SORGU_SAYISI, AKTIF_SURE, UTIME, PERIOD
-- Customers with an open session in this company (not closed), the representative's only,
-- or every customer when the code is NULL. AKTIF_SURE: whole minutes from the start to the last
-- sign of life; PERIOD: time since the start as hours and minutes.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_OnlineMusteri
    @PLASIYERKODU nvarchar(20) = NULL,
    @COMPANY nvarchar(100) = NULL
AS
BEGIN
    SET NOCOUNT ON;
    SELECT o.CARI_KOD AS cari_kod, ISNULL(c.cari_isim, N'') AS cari_isim, o.UIP, o.UTERM, o.UVERSIYON, o.SORGU_SAYISI,
      DATEDIFF(second, o.UTIME, o.SON_ZAMAN) / 60 AS AKTIF_SURE,
      o.UTIME,
      CASE WHEN s.SANIYE / 3600 < 10 THEN N'0' ELSE N'' END + CAST(s.SANIYE / 3600 AS nvarchar(10))
        + N':' + RIGHT(N'0' + CAST(s.SANIYE / 60 % 60 AS nvarchar(2)), 2) AS PERIOD
    FROM dbo.TB_ONLINE o
    CROSS APPLY (SELECT DATEDIFF(second, o.UTIME, GETDATE()) AS SANIYE) s
    JOIN dbo.tb_carisabit c ON c.cari_kod = o.CARI_KOD
    WHERE o.CIKIS_ZAMANI IS NULL
      AND o.COMPANY = @COMPANY
      AND (@PLASIYERKODU IS NULL OR c.plasiyer_kodu = @PLASIYERKODU)
    ORDER BY o.UTIME;
END;
GO
