import { queryOptions } from '@tanstack/react-query';
import { listAuditEntries } from '../../../../core/api';
import { itemsOf, queryKeys } from '../../../../core/query';
import { auditParams, type AuditActionFilter } from '../security-rules';

export const auditListQuery = (organizationId: string, action: AuditActionFilter, q: string) => {
  const params = auditParams(organizationId, action, q);
  return queryOptions({
    queryKey: queryKeys.audit.list(params),
    queryFn: async ({ signal }) =>
      itemsOf(await listAuditEntries({ ...params, per_page: 100 }, { signal })),
  });
};
