-- params:
-- The active entries of the footer banner.
SELECT INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK
FROM tb_banner
WHERE YER = 'F' AND AKTIF = 'E'
ORDER BY INCKEYNO
