import { Construction } from 'lucide-react';
import { EmptyState, PageHeader } from '../../../shell/components';

/** Stands in for the project list until it is built. */
export function ProjectsPage() {
  return (
    <div className="flex flex-col gap-4">
      <PageHeader title="Projects" />
      <EmptyState
        icon={<Construction />}
        title="Coming soon"
        description="It will list the projects of the organization."
      />
    </div>
  );
}
