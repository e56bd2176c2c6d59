-- params: CARIKOD, VADE
-- columns: S1
-- The customer's overdue unpaid amount S1: debts due more than VADE days ago, less every
-- credit of the account (payments settle the oldest debts first), never below 0.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_VadeKontrolSistemi
    @CARIKOD nvarchar(35) = NULL,
    @VADE int = NULL
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @sinir date = DATEADD(day, -ISNULL(@VADE, 0), CAST(GETDATE() AS date));
    DECLARE @tutar float = ROUND(
        ISNULL((SELECT SUM(BORC) FROM dbo.TBLCAHAR
                WHERE CARI_KOD = @CARIKOD AND CAST(VADE_TARIHI AS date) < @sinir), 0)
      - ISNULL((SELECT SUM(ALACAK) FROM dbo.TBLCAHAR WHERE CARI_KOD = @CARIKOD), 0), 2);
    SELECT CASE WHEN @tutar > 0 THEN @tutar ELSE 0 END AS S1;
END;
GO
