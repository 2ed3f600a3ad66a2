-- The job header of a K2 declaration, stored by branch, job number and declaration type: changed where it is,
-- added where it is not. Parameters are bound by position.
CREATE OR REPLACE PROCEDURE dt_savejobfile(
    p_job_no varchar, p_open_date timestamp, p_trpt_mode varchar, p_marking varchar, p_tot_inv numeric,
    p_tot_rate numeric, p_tot_curr varchar, p_incoterm varchar, p_trx_type varchar, p_duty_payable numeric,
    p_stax_payable numeric, p_smk_type varchar, p_branch varchar, p_by_user varchar, p_good_desc1 varchar,
    p_good_desc2 varchar, p_l_trader varchar, p_o_trader varchar, p_origin varchar)
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE jobfile
       SET open_date = p_open_date, trpt_mode = p_trpt_mode, marking = p_marking, tot_inv = p_tot_inv,
           tot_rate = p_tot_rate, tot_curr = p_tot_curr, incoterm = p_incoterm, trx_type = p_trx_type,
           duty_payable = p_duty_payable, stax_payable = p_stax_payable, by_user = p_by_user,
           good_desc1 = p_good_desc1, good_desc2 = p_good_desc2, l_trader = p_l_trader, o_trader = p_o_trader,
           origin = p_origin
     WHERE branch = p_branch AND job_no = p_job_no AND smk_type = p_smk_type;
    IF NOT FOUND THEN
        INSERT INTO jobfile (job_no, open_date, trpt_mode, marking, tot_inv, tot_rate, tot_curr, incoterm, trx_type,
                             duty_payable, stax_payable, smk_type, branch, by_user, good_desc1, good_desc2,
                             l_trader, o_trader, origin)
        VALUES (p_job_no, p_open_date, p_trpt_mode, p_marking, p_tot_inv, p_tot_rate, p_tot_curr, p_incoterm,
                p_trx_type, p_duty_payable, p_stax_payable, p_smk_type, p_branch, p_by_user, p_good_desc1,
                p_good_desc2, p_l_trader, p_o_trader, p_origin);
    END IF;
END
$$;
