-- params: CARIKOD, VADE
-- columns: S1
-- The customer's overdue unpaid amount S1. Payments settle the oldest debits first, in the
-- order the ageing report walks them, so the open debt is the share of the balance held by
-- the newest debits; S1 is the open part of the debits more than VADE days past due, the days
-- counted as the report counts them (whole days from the due moment to today's midnight, the
-- fraction dropped; a debit without a due date from its own date).
WITH bakiye AS (
  SELECT SUM(BORC) - SUM(ALACAK) AS BAKIYE FROM TBLCAHAR WHERE CARI_KOD = :CARIKOD
), borclar AS (
  SELECT h.BORC,
         (CAST(strftime('%s', date('now', 'localtime')) AS INTEGER)
          - CAST(strftime('%s', IFNULL(NULLIF(h.VADE_TARIHI, ''), h.TARIH)) AS INTEGER)) / 86400 AS GUN,
         SUM(h.BORC) OVER (ORDER BY h.TARIH DESC, h.INC_KEY_NUMBER DESC ROWS UNBOUNDED PRECEDING) AS KUMULATIF
  FROM TBLCAHAR h WHERE h.CARI_KOD = :CARIKOD AND h.BORC > 0
)
SELECT ROUND(IFNULL(SUM(CASE WHEN b.GUN > CAST(IFNULL(:VADE, 0) AS INTEGER)
                             THEN MAX(0, MIN(b.BORC, k.BAKIYE - (b.KUMULATIF - b.BORC))) END), 0), 2) AS S1
FROM borclar b CROSS JOIN bakiye k
