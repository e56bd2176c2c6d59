-- params: CARIKOD, VADE
-- columns: S1
-- The customer's overdue unpaid amount S1: debts due more than VADE days ago, less every
-- credit of the account (payments settle the oldest debts first), never below 0.
SELECT MAX(0, ROUND(
    IFNULL((SELECT SUM(BORC) FROM TBLCAHAR
            WHERE CARI_KOD = :CARIKOD
              AND date(VADE_TARIHI) < date('now', 'localtime', '-' || IFNULL(:VADE, 0) || ' days')), 0)
  - IFNULL((SELECT SUM(ALACAK) FROM TBLCAHAR WHERE CARI_KOD = :CARIKOD), 0), 2)) AS S1
