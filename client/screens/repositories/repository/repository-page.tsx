import { Construction } from 'lucide-react';
import { EmptyState, PageHeader } from '../../../shell/components';

/** Stands in for the repository screen until it is built. */
export function RepositoryPage() {
  return (
    <div className="flex flex-col gap-4">
      <PageHeader title="Repository" />
      <EmptyState
        icon={<Construction />}
        title="Coming soon"
        description="It will show one repository with its branches, commits and local working copy."
      />
    </div>
  );
}
