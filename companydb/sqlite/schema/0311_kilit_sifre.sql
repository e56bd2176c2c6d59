-- Lock passwords are kept and compared as digests, like every password (MD5 over the
-- Windows-1254 bytes, 32 upper-case hexadecimal digits). The terminal before that stored them
-- as typed, and such an order could never be unlocked. Each stored value that is not a digest
-- becomes the digest of itself once, so its password unlocks it and no password stays
-- readable; an empty value (no lock password) stays empty. A password typed as 32 upper-case
-- hexadecimal digits cannot be told from a digest and is left as it is.
UPDATE tb_siparis
SET kilit_sifre = KV_SIFRE_OZET(kilit_sifre)
WHERE kilit_sifre <> ''
  AND NOT (length(kilit_sifre) = 32 AND kilit_sifre NOT GLOB '*[^0-9A-F]*');
