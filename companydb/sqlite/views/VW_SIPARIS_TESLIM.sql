-- Orders waiting for delivery: sent, not deleted, not yet taken over by the ERP.
CREATE VIEW VW_SIPARIS_TESLIM AS
SELECT o.siparis_no AS sipno,
       o.cari_kodu AS cari_kod,
       c.cari_isim AS cari_isim,
       o.tarih AS Tarih
FROM tb_siparis o
LEFT JOIN tb_carisabit c ON c.cari_kod = o.cari_kodu
WHERE o.onaylanmis <> 'S' AND o.entegre <> 'E';
