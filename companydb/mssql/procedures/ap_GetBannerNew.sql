-- params: YER
-- columns: INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK
-- The active entries of the left ('L') or right ('R') banner of the search page.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_GetBannerNew
    @YER nvarchar(1) = NULL
AS
BEGIN
    SET NOCOUNT ON;
    SELECT INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK
    FROM dbo.tb_banner
    WHERE YER = @YER AND AKTIF = 'E'
    ORDER BY INCKEYNO;
END;
GO
