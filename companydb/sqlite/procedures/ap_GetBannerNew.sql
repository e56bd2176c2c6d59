-- params: YER
-- columns: INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK
-- The active entries of the left ('L') or right ('R') banner of the search page.
SELECT INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK
FROM tb_banner
WHERE YER = :YER AND AKTIF = 'E'
ORDER BY INCKEYNO
