-- params: GIRISKODU, PASS, TERMINALNO, ISPLASIYER, ISKONTROL
-- columns: SONUC, CARIDURUM, PLSKODU, NETSISADI, NETSISFIFRE, KULLANICITIPI, PLSKISIT
-- SONUC: 0 accepted, 7 wrong password, 2 definitions not in order. No row: unknown code, or a
-- terminal number without a password column (1..5) or without a password set.
-- A password is accepted only when the stored one is set and equal to it: an empty or NULL
-- one never matches, whatever is typed.
-- The password is checked first, so a wrong one tells nothing about the account; the ERP
-- password leaves the server only with an accepted login.
SELECT CASE
         WHEN NOT IFNULL(p.sifre <> '' AND p.sifre = :PASS, 0) THEN 7
         WHEN p.aktif <> 'E' OR p.kullanici_tipi NOT IN (1, 2, 3, 4) OR p.plasiyer_kodu = '' THEN 2
         ELSE 0
       END AS SONUC,
       '' AS CARIDURUM,
       p.plasiyer_kodu AS PLSKODU,
       p.NETSISADI AS NETSISADI,
       CASE WHEN p.sifre <> '' AND p.sifre = :PASS AND p.aktif = 'E' AND p.kullanici_tipi IN (1, 2, 3, 4) AND p.plasiyer_kodu <> ''
            THEN p.NETSISFIFRE ELSE '' END AS NETSISFIFRE,
       p.kullanici_tipi AS KULLANICITIPI,
       p.PLSKISIT AS PLSKISIT
FROM tb_plasiyer p
WHERE :ISPLASIYER IN (1, '1', 'E', 'true', 'True')
  AND p.plasiyer_giris_kodu = :GIRISKODU
UNION ALL
SELECT CASE
         WHEN NOT IFNULL(t.sifre = :PASS, 0) THEN 7
         WHEN IFNULL(t.kosul_kodu, '') = '' OR IFNULL(t.plasiyer_kodu, '') = '' THEN 2
         ELSE 0
       END,
       t.durum, t.plasiyer_kodu, '', '', 0, ''
FROM (SELECT c.*,
             CASE CAST(:TERMINALNO AS INTEGER)
               WHEN 1 THEN c.sifre1 WHEN 2 THEN c.sifre2 WHEN 3 THEN c.sifre3
               WHEN 4 THEN c.sifre4 WHEN 5 THEN c.sifre5
             END AS sifre
      FROM tb_carisabit c
      WHERE c.cari_kod = :GIRISKODU) t
WHERE :ISPLASIYER NOT IN (1, '1', 'E', 'true', 'True')
  AND IFNULL(t.sifre, '') <> '';
