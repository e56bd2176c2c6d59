-- params: CARIKOD, ONAY
-- columns: siparis_no, tarih, genel_toplam, siparis_not, entegre_no, onaylayan, AKTARAN, onay_tarih, siparis_yanit
-- The customer's order headers in one approval state (H waiting, E approved), newest first.
SELECT siparis_no, tarih, genel_toplam, siparis_not, entegre_no, onaylayan, aktaran AS AKTARAN, onay_tarih,
  siparis_yanit
FROM tb_siparis
WHERE cari_kodu = :CARIKOD AND onaylanmis = :ONAY
ORDER BY siparis_no DESC
