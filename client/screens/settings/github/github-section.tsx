import { ConnectionCard } from './connection-card';
import { InstallationsCard } from './installations-card';
import { ScopesCard } from './scopes-card';

export function GithubSection() {
  return (
    <>
      <ConnectionCard />
      <ScopesCard />
      <InstallationsCard />
    </>
  );
}
