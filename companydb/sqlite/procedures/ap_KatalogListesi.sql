-- params:
-- columns: katalogisim, katalogadres
-- The catalogue web addresses in the distributor's order.
SELECT katalogisim, katalogadres FROM tb_katalog ORDER BY sira, inckeyno
