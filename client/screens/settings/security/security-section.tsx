import { ApiKeysCard } from './api-keys-card';
import { AuditCard } from './audit-card';
import { SessionsCard } from './sessions-card';

export function SecuritySection() {
  return (
    <>
      <SessionsCard />
      <ApiKeysCard />
      <AuditCard />
    </>
  );
}
