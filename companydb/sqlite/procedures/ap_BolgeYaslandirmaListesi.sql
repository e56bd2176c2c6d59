-- params: PLASIYERKODU
-- columns: KOD_ACIKLAMA, PLASIYER_KODU, IL, ILCE, CARI_KOD, CARI_ISIM, VADE, BAKIYE, S0, S1, S2, S3, S4, S5, S6, S7
-- Each customer's balance split by the age of its open debits (payments settle the oldest
-- debits first). Days past due are counted as the ageing report counts them: whole days from
-- the due moment to today's midnight, the fraction dropped, a debit without a due date from its
-- own date. Every open debit falls in one column: more than 60 days ahead S0, -60..0 S1,
-- 1..15 S2, 16..30 S3, 31..45 S4, 46..90 S5, 91..360 S6, more than 360 S7.
-- For the representative's customers, or all when NULL.
WITH bakiye AS (
  SELECT CARI_KOD, SUM(BORC) - SUM(ALACAK) AS BAKIYE FROM TBLCAHAR GROUP BY CARI_KOD
), borclar AS (
  SELECT h.CARI_KOD, h.BORC,
         (CAST(strftime('%s', date('now', 'localtime')) AS INTEGER)
          - CAST(strftime('%s', IFNULL(NULLIF(h.VADE_TARIHI, ''), h.TARIH)) AS INTEGER)) / 86400 AS GUN,
         SUM(h.BORC) OVER (PARTITION BY h.CARI_KOD ORDER BY h.TARIH DESC, h.INC_KEY_NUMBER DESC
                           ROWS UNBOUNDED PRECEDING) AS KUMULATIF
  FROM TBLCAHAR h WHERE h.BORC > 0
), acik AS (
  SELECT b.CARI_KOD, b.GUN,
         MAX(0, MIN(b.BORC, k.BAKIYE - (b.KUMULATIF - b.BORC))) AS TUTAR
  FROM borclar b JOIN bakiye k ON k.CARI_KOD = b.CARI_KOD
)
SELECT c.IL AS KOD_ACIKLAMA, c.plasiyer_kodu AS PLASIYER_KODU, c.IL, c.ILCE, c.cari_kod AS CARI_KOD,
       c.cari_isim AS CARI_ISIM, c.vade_gun AS VADE, ROUND(IFNULL(k.BAKIYE, 0), 2) AS BAKIYE,
       ROUND(IFNULL(SUM(CASE WHEN a.GUN < -60 THEN a.TUTAR END), 0), 2) AS S0,
       ROUND(IFNULL(SUM(CASE WHEN a.GUN BETWEEN -60 AND 0 THEN a.TUTAR END), 0), 2) AS S1,
       ROUND(IFNULL(SUM(CASE WHEN a.GUN BETWEEN 1 AND 15 THEN a.TUTAR END), 0), 2) AS S2,
       ROUND(IFNULL(SUM(CASE WHEN a.GUN BETWEEN 16 AND 30 THEN a.TUTAR END), 0), 2) AS S3,
       ROUND(IFNULL(SUM(CASE WHEN a.GUN BETWEEN 31 AND 45 THEN a.TUTAR END), 0), 2) AS S4,
       ROUND(IFNULL(SUM(CASE WHEN a.GUN BETWEEN 46 AND 90 THEN a.TUTAR END), 0), 2) AS S5,
       ROUND(IFNULL(SUM(CASE WHEN a.GUN BETWEEN 91 AND 360 THEN a.TUTAR END), 0), 2) AS S6,
       ROUND(IFNULL(SUM(CASE WHEN a.GUN > 360 THEN a.TUTAR END), 0), 2) AS S7
FROM tb_carisabit c
JOIN bakiye k ON k.CARI_KOD = c.cari_kod
LEFT JOIN acik a ON a.CARI_KOD = c.cari_kod
WHERE (:PLASIYERKODU IS NULL OR c.plasiyer_kodu = :PLASIYERKODU)
GROUP BY c.cari_kod
ORDER BY c.IL, c.cari_kod
