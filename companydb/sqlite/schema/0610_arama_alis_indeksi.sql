-- The search asks, for each of its rows, whether this customer bought the product in the last two
-- years. Most products of a result were never bought by the customer: with the product code
-- first, such a probe is decided on the product code alone.
DROP INDEX IF EXISTS ix_sipatra_cari_stok_tarih;
CREATE INDEX ix_sipatra_stok_cari_tarih ON TBLSIPATRA (STOK_KODU, STHAR_CARIKOD, STHAR_TARIH);
