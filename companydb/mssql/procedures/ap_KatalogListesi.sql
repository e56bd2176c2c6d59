-- params: 
-- columns: katalogisim, katalogadres
-- The catalogue web addresses in the distributor's order.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_KatalogListesi
AS
BEGIN
    SET NOCOUNT ON;
    SELECT katalogisim, katalogadres FROM dbo.tb_katalog ORDER BY sira, inckeyno;
END;
GO
