-- params: CARIKOD, VADE
-- columns: S1
-- The customer's overdue unpaid amount S1. Payments settle the oldest debits first, in the
-- order the ageing report walks them, so the open debt is the share of the balance held by
-- the newest debits; S1 is the open part of the debits more than VADE days past due, the days
-- counted as the report counts them (whole days from the due moment to today's midnight, the
-- fraction dropped; a debit without a due date from its own date).
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_VadeKontrolSistemi
    @CARIKOD nvarchar(35) = NULL,
    @VADE int = NULL
AS
BEGIN
    SET NOCOUNT ON;
    DECLARE @bugun datetime = CAST(CAST(GETDATE() AS date) AS datetime);
    DECLARE @bakiye float = (SELECT SUM(BORC) - SUM(ALACAK) FROM dbo.TBLCAHAR WHERE CARI_KOD = @CARIKOD);
    WITH borclar AS (
      SELECT h.BORC,
             DATEDIFF_BIG(millisecond, ISNULL(h.VADE_TARIHI, h.TARIH), @bugun) / 86400000 AS GUN,
             SUM(h.BORC) OVER (ORDER BY h.TARIH DESC, h.INC_KEY_NUMBER DESC ROWS UNBOUNDED PRECEDING) AS KUMULATIF
      FROM dbo.TBLCAHAR h
      WHERE h.CARI_KOD = @CARIKOD AND h.BORC > 0
    ), acik AS (
      SELECT GUN,
             CASE WHEN @bakiye - (KUMULATIF - BORC) <= 0 THEN 0
                  WHEN BORC < @bakiye - (KUMULATIF - BORC) THEN BORC
                  ELSE @bakiye - (KUMULATIF - BORC) END AS TUTAR
      FROM borclar
    )
    SELECT ROUND(ISNULL(SUM(CASE WHEN GUN > ISNULL(@VADE, 0) THEN TUTAR END), 0), 2) AS S1
    FROM acik;
END;
GO
