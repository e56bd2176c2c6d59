-- params:
-- columns: banka_adi, subesi, hesap_no, iban_no, aciklama
-- The distributor's bank accounts.
SELECT banka_adi, subesi, hesap_no, iban_no, aciklama
FROM tb_bankahesap
ORDER BY sira, inckeyno
