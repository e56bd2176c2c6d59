CREATE VIEW VW_CARI AS
SELECT c.cari_kod, c.cari_isim, c.kosul_kodu, c.plasiyer_kodu, c.PESINCARI, c.S_YEDEK3, c.S_YEDEK4,
       c.ADRES1, c.ADRES2, c.IL, c.ILCE, c.TEL1, c.TEL2, c.fax, c.EMAIL, c.VERGI_DAIRESI, c.VERGI_NO,
       c.durum, c.ek_iskonto, c.vade_gun, c.risk_limiti
FROM tb_carisabit c;
