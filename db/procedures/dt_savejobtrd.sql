-- One trading partner of a K2 declaration, stored by branch, job number, declaration type, sub-job and category:
-- changed where it is, added where it is not. Parameters are bound by position.
CREATE OR REPLACE PROCEDURE dt_savejobtrd(
    p_job_no varchar, p_sub_job varchar, p_category varchar, p_name varchar, p_add1 varchar, p_add2 varchar,
    p_add3 varchar, p_add4 varchar, p_roc varchar, p_smk varchar, p_branch varchar, p_user varchar)
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE jobtrd
       SET name = p_name, address1 = p_add1, address2 = p_add2, address3 = p_add3, address4 = p_add4,
           roc_no = p_roc, by_user = p_user
     WHERE branch = p_branch AND job_no = p_job_no AND smk_type = p_smk AND sub_job = p_sub_job
       AND category = p_category;
    IF NOT FOUND THEN
        INSERT INTO jobtrd (job_no, sub_job, category, name, address1, address2, address3, address4, roc_no,
                            smk_type, branch, by_user)
        VALUES (p_job_no, p_sub_job, p_category, p_name, p_add1, p_add2, p_add3, p_add4, p_roc, p_smk, p_branch,
                p_user);
    END IF;
END
$$;
