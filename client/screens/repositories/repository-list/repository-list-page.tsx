import { Construction } from 'lucide-react';
import { EmptyState, PageHeader } from '../../../shell/components';

/** Stands in for the repository list until it is built. */
export function RepositoryListPage() {
  return (
    <div className="flex flex-col gap-4">
      <PageHeader title="Repositories" />
      <EmptyState
        icon={<Construction />}
        title="Coming soon"
        description="It will list the repositories of the project and let you add one."
      />
    </div>
  );
}
