-- Quick order: a pasted product code is looked up by its normalised part number as well as by
-- its manufacturer's (uretici_kodu_ara has its index already).
CREATE INDEX ix_stoksabit_parcano ON tb_stoksabit (parca_no);
